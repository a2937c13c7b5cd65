#pragma once

#include "ui/common/theme.h"

#include <QPushButton>

namespace vantrel {

/// Gives a button of the list's title row its flat, square look.
inline void style_icon_button(QPushButton& button, int side, const theme::TextStyle& glyph = {})
{
    button.setFixedSize(side, side);
    button.setIconSize({20, 20});
    button.setCursor(Qt::PointingHandCursor);
    button.setStyleSheet(theme::sheet(R"(
        QPushButton { background-color: transparent; border: none; padding: 0; font-weight: normal; %1 }
        QPushButton:hover { background-color: $CARD; border-radius: 4px; }
    )")
                             .arg(theme::text(glyph)));
}

} // namespace vantrel
