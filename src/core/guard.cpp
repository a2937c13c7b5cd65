/*
 * Turns the exception in flight into text or a console line, for catch-all blocks that have no
 * exception object.
 */
#include "core/guard.h"

#include "core/console.h"
#include "core/error.h"

namespace vantrel {

QString current_error_text()
{
    try {
        // Rethrows to recover the type. With no exception being handled, this would terminate the
        // program.
        throw;
    } catch (const std::exception& error) {
        return error_text(error);
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

void report_current_error(const QString& context) noexcept
{
    console::line(context + ": " + current_error_text());
}

} // namespace vantrel
