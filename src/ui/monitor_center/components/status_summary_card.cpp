#include "ui/monitor_center/components/status_summary_card.h"

#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/theme.h"

namespace vantrel {

StatusSummaryCard::StatusSummaryCard(const Translator& translator, MonitorStatus status)
    : _title_label(
          plain_label({translator, status_key(status)}, theme::text({.color = theme::color_of(status), .size = 12}))),
      _count_label(plain_label(QString::number(_count), theme::heading(theme::color_of(status), 28)))
{
    setObjectName(status_key(status) + "_card");
    _title_label->setAlignment(Qt::AlignCenter);
    _count_label->setAlignment(Qt::AlignCenter);
    setStyleSheet(
        QStringLiteral("QFrame { background-color: %1; border-radius: 8px; }").arg(status_background(status)));
    setLayout(column({_title_label, _count_label}, {.margins = 10, .spacing = 3, .alignment = Qt::AlignCenter}));
    setMaximumHeight(100);
    follow_language(translator, this, [this] { _update_accessible_name(); });
}

void StatusSummaryCard::update_count(int new_count)
{
    _count = new_count;
    _count_label->setNum(_count);
    _update_accessible_name();
}

void StatusSummaryCard::_update_accessible_name()
{
    setAccessibleName(_title_label->text() + ": " + _count_label->text());
}

StatusCards::StatusCards(const Translator& translator, int spacing, QWidget* parent) : QWidget(parent)
{
    setObjectName("status_cards");
    QHBoxLayout* cards = row({}, {.margins = 0, .spacing = spacing});
    for (const MonitorStatus status : MONITOR_STATUSES) {
        _cards[status] = new StatusSummaryCard(translator, status);
        cards->addWidget(_cards[status], 1);
    }
    setLayout(cards);
}

StatusCounts StatusCards::counts() const
{
    StatusCounts counts;
    for (const auto& [status, card] : _cards) {
        counts[status] = card->count();
    }
    return counts;
}

void StatusCards::update_counts(const StatusCounts& counts)
{
    for (const auto& [status, card] : _cards) {
        card->update_count(counts[status]);
    }
}

} // namespace vantrel
