#include "ui/share/report_files.h"

#include "core/error.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

namespace vantrel {
namespace {

void save_bytes(const QByteArray& bytes, const QString& path, QIODevice::OpenMode mode)
{
    QFile file(path);
    if (!file.open(mode) || file.write(bytes) != bytes.size() || !file.flush()) {
        throw Error(file.errorString());
    }
}

} // namespace

void save_text(const QString& text, const QString& path)
{
    save_bytes(text.toUtf8(), path, QIODevice::WriteOnly | QIODevice::Text);
}

void save_png(const QPixmap& image, const QString& path)
{
    // Given the file itself, the writer would not notice a full disk at its last flush.
    QBuffer png;
    if (QImageWriter writer(&png, "png"); !writer.write(image.toImage())) {
        throw Error(writer.errorString());
    }
    save_bytes(png.data(), path, QIODevice::WriteOnly);
}

} // namespace vantrel
