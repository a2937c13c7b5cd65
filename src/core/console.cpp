/*
 * Cleans each line of control characters and writes it to a stream or to the current sink. One
 * mutex covers both streams and the sink, so lines don't interleave and the sink can't be swapped
 * in the middle of a call.
 */
#include "core/console.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace vantrel::console {
namespace {

std::mutex output_mutex;
Sink current_sink;

QString on_one_line(QString text)
{
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control) {
            character = u' ';
        }
    }
    return text;
}

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

} // namespace

void line(const QString& text)
{
    // The lock is held while the sink runs, so a sink must not call back into this namespace's
    // printing functions or `redirect`: the mutex is not recursive.
    const std::lock_guard lock(output_mutex);
    if (current_sink) {
        current_sink(on_one_line(text));
    } else {
        write(stdout, on_one_line(text));
    }
}

void line(const QString& tag, const QString& text)
{
    line(tag + u' ' + text);
}

void error_line(const QString& text)
{
    const std::lock_guard lock(output_mutex);
    write(stderr, on_one_line(text));
}

Sink redirect(Sink sink)
{
    const std::lock_guard lock(output_mutex);
    return std::exchange(current_sink, std::move(sink));
}

} // namespace vantrel::console
