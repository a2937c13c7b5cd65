#pragma once

#include <QString>

#include <functional>

/// Diagnostics. There is no log file: lines go to standard output, whole and flushed, from any thread.
namespace vantrel::console {

/// Line breaks and other control characters in the text become blanks, so outside text can't forge a line.
void line(const QString& text);
/// Prints the component's tag, a blank and the text: "[清理] 开始清理".
void line(const QString& tag, const QString& text);
/// A line on standard error, for what stops start-up.
void error_line(const QString& text);

/// How a line shows a switch.
inline QString flag(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

using Sink = std::function<void(const QString&)>;
/// Sends the lines of `line` to the sink instead; an empty one restores standard output. Returns the previous sink.
Sink redirect(Sink sink);

} // namespace vantrel::console
