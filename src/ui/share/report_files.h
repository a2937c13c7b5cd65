#pragma once

#include <QPixmap>
#include <QString>

// Both throw `Error` when the file can't be written whole.
namespace vantrel {

/// As UTF-8, with the system's line ends.
void save_text(const QString& text, const QString& path);
/// As PNG, whatever the path's extension.
void save_png(const QPixmap& image, const QString& path);

} // namespace vantrel
