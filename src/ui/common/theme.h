#pragma once

#include "core/monitor_status.h"

#include <QColor>
#include <QString>

#include <optional>

namespace vantrel::theme {

constexpr QColor from_hex(unsigned rgb)
{
    return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

#define VANTREL_COLOR(name, hex) inline constexpr QColor name = from_hex(hex);
#include "ui/common/colors.inc"
#undef VANTREL_COLOR

QColor color_of(MonitorStatus status);

/// Replaces each $NAME in a style sheet by that colour of the palette: "QLabel { color: $ACCENT; }".
QString sheet(const QString& source);

struct TextStyle {
    std::optional<QColor> color;
    /// In pixels; 0 keeps the inherited size.
    int size = 0;
    bool bold = false;
};

/// Declarations for a label.
QString text(const TextStyle& style);
QString heading(const QColor& color, int size = 14);

struct ButtonStyle {
    QColor background = ACCENT;
    QColor hover = ACCENT_HOVER;
    QColor color = WINDOW;
    const char* padding = "8px 16px";
    int radius = 6;
    int font_size = 0;
    bool bold = true;
};

/// Rules for a flat, filled push button or tool button, which turns grey when it is disabled.
QString button(const ButtonStyle& style = {});

/// Declarations for the arrow of a list or a spin box: a styled one loses the arrows that Qt would draw.
QString up_arrow(int size = 12);
QString down_arrow(int size = 12);

/// The controls of the monitor centre's forms.
QString save_button();
QString cancel_button();
QString option_check_box();

/// The background and text of a dialog that a check tab or the history opens.
QString dialog_sheet();

/// The main window's sheet: the default look of everything inside it.
QString window_sheet();

/// The tool tips' sheet, and a dark palette for what no sheet reaches: menus, calendars, pop-up lists.
void apply_to_application();

} // namespace vantrel::theme
