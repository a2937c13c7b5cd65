#pragma once

#include <QFont>

namespace vantrel {

/// The application's font at a size in pixels, for text that is painted rather than styled by a sheet.
inline QFont pixel_font(int size, QFont::Weight weight = QFont::Normal)
{
    QFont font;
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

} // namespace vantrel
