#include "ui/history_panel/history_card.h"

#include "core/status_text.h"
#include "ui/common/result_card.h"
#include "ui/history_panel/history_format.h"

namespace vantrel {
namespace {

/// What a card shows for one type of check.
struct Kind {
    const char* mark = "🌐 ";
    const char* title_key = "quick_check_tab";
    QColor color = theme::SUCCESS;
    bool has_host = true;
    bool has_url = false;
    bool has_detail = false;
};

Kind kind_of(const CheckHistoryRecord& record)
{
    if (record.check_type == check_type::BATCH_IP) {
        return {.title_key = "batch_ip_check", .color = theme::BATCH_IP_BADGE, .has_detail = true};
    }
    if (record.check_type == check_type::BATCH_URL) {
        return {.mark = "🌍 ",
                .title_key = "batch_url_check",
                .color = theme::ACCENT,
                .has_host = false,
                .has_url = true,
                .has_detail = true};
    }
    return {.has_url = record.check_type == check_type::QUICK || record.check_type.isEmpty()};
}

bool was_probed(const QString& status)
{
    return !status.isEmpty() && status != NOT_PROBED;
}

QLayout* header_row(const CheckHistoryRecord& record, const Translator& translator, QDate today)
{
    const Kind kind = kind_of(record);
    return row({
        plain_label(kind.mark + record.ip, theme::heading(theme::ACCENT)),
        plain_label({translator, kind.title_key, "  "}, theme::heading(kind.color, 12)),
        STRETCH,
        plain_label(u' ' + format_time(record.check_time, today), theme::text({.color = theme::TEXT_HINT, .size = 12})),
    });
}

RichText network_text(const CheckHistoryRecord& record, const Translator& translator)
{
    return RichText("🌐 " + translator.text("network_status_label") + ": ") +
           RichText(translate_network_status(record.network_status, translator),
                    {.color = network_status_color(record.network_status), .bold = true});
}

RichText port_text(const CheckHistoryRecord& record, const Translator& translator)
{
    const QString mark = was_probed(record.port_status) ? "🔌 " : " ";
    return RichText(mark + translator.text("port_status_label") + ": ") +
           format_port_status_rich(record.port_status, translator);
}

RichText url_text(const CheckHistoryRecord& record, const Translator& translator)
{
    const bool probed = was_probed(record.url_status);
    // A batch marks the line that has a status, a quick check the line that has none.
    const QString mark = probed == (record.check_type == check_type::BATCH_URL) ? "🌍 " : " ";
    return RichText(mark + translator.text("url_status_label") + ": ") +
           (probed ? format_url_status_rich(record.url_status, translator).rich() : RichText(NOT_PROBED));
}

} // namespace

HistoryCard::HistoryCard(CheckHistoryRecord record, const Translator& translator, QDate today, QWidget* parent)
    : QFrame(parent), _record(std::move(record))
{
    QVBoxLayout* lines = card_column({header_row(_record, translator, today)});
    const Kind kind = kind_of(_record);
    if (kind.has_host) {
        lines->addWidget(status_line("network_label", network_text(_record, translator)));
        lines->addWidget(status_line("port_label", port_text(_record, translator)));
    }
    if (kind.has_url) {
        lines->addWidget(status_line("url_label", url_text(_record, translator)));
    }
    lines->addLayout(_make_button_row(translator));
    style_as_card(*this);
    setLayout(lines);
}

QLayout* HistoryCard::_make_button_row(const Translator& translator)
{
    QPushButton* recheck_btn =
        push_button("recheck_btn", {translator, "recheck", "🔄 "}, theme::button({.padding = "5px 15px", .radius = 4}));
    connect(recheck_btn, &QPushButton::clicked, this, [this] { emit recheck_requested(_record.ip); });
    QHBoxLayout* buttons = row({STRETCH, recheck_btn}, {.spacing = 10});

    if (kind_of(_record).has_detail) {
        QPushButton* detail_btn = push_button("detail_btn", {translator, "view_detail", "📋 "},
                                              theme::button({.background = theme::DETAIL,
                                                             .hover = theme::DETAIL_HOVER,
                                                             .color = theme::FOREGROUND,
                                                             .padding = "5px 15px",
                                                             .radius = 4}));
        connect(detail_btn, &QPushButton::clicked, this, [this] { emit detail_requested(_record); });
        buttons->addWidget(detail_btn);
    }

    QPushButton* delete_btn = delete_button(translator);
    connect(delete_btn, &QPushButton::clicked, this, [this] { emit delete_requested(_record.id); });
    buttons->addWidget(delete_btn);
    return buttons;
}

} // namespace vantrel
