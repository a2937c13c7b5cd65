#pragma once

#include "core/status_text.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"

// What the cards of the two batch tabs and of the history have in common.
namespace vantrel {

struct CardShape {
    int radius = 8;
    int padding = 15;
};

/// A dark box whose border lights up under the mouse. Each label on the card is such a box too.
void style_as_card(QFrame& card, const CardShape& shape = {});
/// The margins and spacing of a card of the default shape.
QVBoxLayout* card_column(std::initializer_list<LayoutItem> items);

/// The line of a card that shows one status.
RichLabel* status_line(const QString& object_name, const RichText& text = {});
QPushButton* delete_button(const Translator& translator, const char* padding = "6px 15px", int radius = 4,
                           int font_size = 0);

/// Green for a host that is up, red for anything else.
QColor network_status_color(const QString& network_status);
/// Green, orange when it expires soon, red when it has expired.
QColor certificate_color(const CertificateNote& note);

/// "Open: 22, 443; Closed: 80", with coloured headings. A status that names no port comes back as it is.
RichText format_port_status_rich(const QString& port_status, const Translator& translator);

struct ColoredText {
    QString text;
    QColor color;

    RichText rich() const { return RichText(text, {.color = color}); }
    bool operator==(const ColoredText&) const = default;
};

/// The status and its certificate sentence in the current language. A certificate decides the colour.
ColoredText format_url_status_rich(const QString& url_status, const Translator& translator);

} // namespace vantrel
