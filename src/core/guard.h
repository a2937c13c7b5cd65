#pragma once

#include <QString>

#include <utility>

namespace vantrel {

/// The message of the exception that is being handled. Call it only inside a catch block.
QString current_error_text();

/// Prints "<context>: <message>" for the exception that is being handled.
void report_current_error(const QString& context) noexcept;

/// Runs the body of a slot, an event handler or a thread. An exception becomes one console line, "<context>:
/// <message>", and the result false.
template <typename Body>
bool guarded(const QString& context, Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        report_current_error(context);
        return false;
    }
}

} // namespace vantrel
