#include "support/console_capture.h"

namespace vantrel::test {

ConsoleCapture::ConsoleCapture()
    : _previous(console::redirect([this](const QString& line) {
          const std::lock_guard lock(_mutex);
          _lines << line;
      }))
{
}

ConsoleCapture::~ConsoleCapture()
{
    console::redirect(std::move(_previous));
}

QStringList ConsoleCapture::lines() const
{
    const std::lock_guard lock(_mutex);
    // A copy of its own: the thread sanitizer can't follow Qt's shared data into the library.
    return {_lines.begin(), _lines.end()};
}

bool ConsoleCapture::contains(const QString& piece) const
{
    return !lines().filter(piece).isEmpty();
}

} // namespace vantrel::test
