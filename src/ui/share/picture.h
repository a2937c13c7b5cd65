#pragma once

#include "ui/common/theme.h"

#include <QPixmap>

#include <limits>
#include <variant>
#include <vector>

namespace vantrel {

/// A column of plain texts, rules and gaps on the dark background. It is painted directly, because a widget for each
/// line takes seconds for a large batch. All sizes are logical pixels.
struct Picture {
    struct Text {
        QString text;
        theme::TextStyle style;
        int min_height = 0;
        /// A text that is too wide and does not wrap ends in an ellipsis.
        bool wraps = false;
    };

    struct Rule {
        QColor color = theme::DIVIDER;
        int thickness = 1;
        /// Above and below.
        int margin = 0;
    };

    struct Gap {
        int height = 0;
    };

    using Row = std::variant<Text, Rule, Gap>;

    std::vector<Row> rows;
    int spacing = 16;
    /// Between these, the picture is as wide as its widest text.
    int min_width = 0;
    int max_width = std::numeric_limits<int>::max();
    int min_height = 0;
};

/// Device pixels for each logical pixel of the primary screen; 2 without a screen.
double screen_pixel_ratio();

/// Null, with a line on the console, when there is no memory for it.
QPixmap render_picture(const Picture& picture, double pixel_ratio);

} // namespace vantrel
