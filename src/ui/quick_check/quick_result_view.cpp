#include "ui/quick_check/quick_result_view.h"

#include "ui/common/layout.h"
#include "ui/common/result_card.h"
#include "ui/common/share_button.h"
#include "ui/quick_check/status_format.h"

namespace vantrel {
namespace {

template <typename Label>
Label* status_label(Label* label, const QString& object_name)
{
    label->setObjectName(object_name);
    label->setWordWrap(true);
    return label;
}

QLabel* row_label(const Translated& text)
{
    return plain_label(text, theme::text({.color = theme::TEXT_SOFT, .size = 12}));
}

} // namespace

QuickResultView::QuickResultView(const Translator& translator)
    : _translator(translator),
      _title_label(plain_label(QString(), theme::heading(theme::ACCENT))),
      _network_status_label(status_label(plain_label(), "network_status_label")),
      _port_status_label(status_label(new RichLabel, "port_status_label")),
      _url_status_label(status_label(new RichLabel, "url_status_label"))
{
    setObjectName("result_group");
    setStyleSheet(theme::sheet(R"(
        QGroupBox { border: 2px solid $DIVIDER; background-color: $PANEL; }
        QScrollBar:vertical { background-color: $WINDOW; }
        QScrollBar::handle:vertical { background-color: $DIVIDER; }
    )"));
    _title_label->setObjectName("result_title_label");

    QToolButton* share = share_button(translator);
    connect(share, &QToolButton::clicked, this, &QuickResultView::share_requested);

    QScrollArea* statuses = scroll_area(frame(form(
        {
            {row_label({translator, "label_network_status", "🌐 "}), _network_status_label},
            {row_label({translator, "label_port_status", "🔌 "}), _port_status_label},
            {row_label({translator, "label_url_status", "🌍 "}), _url_status_label},
        },
        {.margins = Margins(8, 8, 8, 5), .spacing = 6})));
    statuses->setMinimumHeight(165);

    setLayout(column({row({_title_label, STRETCH, share}, {.margins = Margins(0, 0, 0, 3)}), separator(), statuses},
                     {.margins = Margins(10, 3, 10, 15), .spacing = 5}));
    follow_language(translator, this, [this] { _reset(); });
}

void QuickResultView::show_checking()
{
    _reset(_translator.text("status_checking"));
}

void QuickResultView::show_result(const CheckTarget& target, const CheckResult& result, const QString& url)
{
    _reset(_translator.text("status_completed"));

    _network_status_label->setText(result.network_status);
    _network_status_label->setStyleSheet(
        theme::text({.color = network_status_color(result.network_status), .bold = true}));

    const RichText ports = format_port_status_rich(result.port_status, _translator);
    _port_status_label->set_text(ports);

    const UrlStatusDisplay url_status = format_url_status_rich(result.url_status, url, _translator);
    _url_status_label->set_text(url_status.text);
    _url_status_label->setStyleSheet(theme::text({.color = url_status.color, .bold = true}));

    _shown_result = {.ip = target.ip,
                     .ports = target.port,
                     .url = target.url,
                     .network_status = result.network_status,
                     .port_status = ports.plain(),
                     .url_status = url_status.text.plain()};
}

void QuickResultView::_reset(const QString& state)
{
    const QString title = _translator.text("group_result");
    _title_label->setText(state.isEmpty() ? title : title + "（" + state + "）");
    _network_status_label->clear();
    _port_status_label->clear();
    _url_status_label->clear();
    _shown_result.reset();
}

} // namespace vantrel
