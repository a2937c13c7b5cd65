#include "ui/common/result_card.h"

namespace vantrel {
namespace {

QColor color_of(const UrlStatus& status)
{
    if (status.certificate) {
        return certificate_color(*status.certificate);
    }
    if (status.outcome == UrlOutcome::not_probed) {
        return theme::NOT_CHECKED;
    }
    return status.outcome == UrlOutcome::accessible ? theme::SUCCESS : theme::FAILURE;
}

} // namespace

void style_as_card(QFrame& card, const CardShape& shape)
{
    card.setFrameShape(QFrame::StyledPanel);
    card.setStyleSheet(theme::sheet(R"(
        QFrame { background-color: $BLOCK; border: 1px solid $CARD; border-radius: %1px; padding: %2px; }
        QFrame:hover { border: 1px solid $ACCENT; }
    )")
                           .arg(shape.radius)
                           .arg(shape.padding));
}

QVBoxLayout* card_column(std::initializer_list<LayoutItem> items)
{
    return column(items, {.margins = Margins(20, 18, 20, 18), .spacing = 15});
}

RichLabel* status_line(const QString& object_name, const RichText& text)
{
    auto* line = new RichLabel(text, theme::text({.color = theme::FOREGROUND, .size = 13}) + "padding: 5px 0;");
    line->setObjectName(object_name);
    line->setWordWrap(true);
    return line;
}

QPushButton* delete_button(const Translator& translator, const char* padding, int radius, int font_size)
{
    return push_button("delete_btn", {translator, "delete", "🗑️ "},
                       theme::button({.background = theme::FAILURE,
                                      .hover = theme::FAILURE_HOVER,
                                      .color = theme::FOREGROUND,
                                      .padding = padding,
                                      .radius = radius,
                                      .font_size = font_size}));
}

QColor network_status_color(const QString& network_status)
{
    return parse_network_status(network_status).value_or(false) ? theme::SUCCESS : theme::FAILURE;
}

QColor certificate_color(const CertificateNote& note)
{
    if (note.level() == CertificateLevel::valid) {
        return theme::SUCCESS;
    }
    return note.level() == CertificateLevel::expiring ? theme::WARNING : theme::FAILURE;
}

RichText format_port_status_rich(const QString& port_status, const Translator& translator)
{
    QList<RichText> groups;
    const auto add_group = [&](const QString& heading, const QColor& color, const QStringList& ports) {
        if (!ports.isEmpty()) {
            groups << RichText(heading, {.color = color, .bold = true}) + RichText(": " + ports.join(", "));
        }
    };
    const PortGroups ports = parse_port_status(port_status);
    add_group(translator.text("open_ports"), theme::SUCCESS, ports.open_ports);
    add_group(translator.text("closed_ports"), theme::FAILURE, ports.closed_ports);

    if (groups.isEmpty()) {
        return RichText(port_status.isEmpty() ? NOT_PROBED : port_status);
    }
    return RichText::join(groups, "; ");
}

ColoredText format_url_status_rich(const QString& url_status, const Translator& translator)
{
    const UrlStatus status = parse_url_status(url_status);
    return {url_status_with_certificate(status, translator), color_of(status)};
}

} // namespace vantrel
