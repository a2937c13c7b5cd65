#include "ui/monitor_center/components/status_summary_card.h"

#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/theme.h"

namespace vantrel {

StatusSummaryCard::StatusSummaryCard(const Translator& translator, MonitorStatus status, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(status_key(status) + "_card");
    // The sheet comes first and the labels are made in the card: a styled widget is styled again when it moves.
    setStyleSheet(
        QStringLiteral("QFrame { background-color: %1; border-radius: 8px; }").arg(status_background(status)));
    _title_label = plain_label({translator, status_key(status)},
                               theme::text({.color = theme::color_of(status), .size = 12}), this);
    _count_label = plain_label(QString::number(_count), theme::heading(theme::color_of(status), 28), this);
    _title_label->setAlignment(Qt::AlignCenter);
    _count_label->setAlignment(Qt::AlignCenter);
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
        _cards[status] = new StatusSummaryCard(translator, status, this);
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
