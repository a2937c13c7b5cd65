#pragma once

#include "support/sandbox.h"

#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>

// How GoogleTest prints Qt's texts.
void PrintTo(const QString& text, std::ostream* stream);     // NOLINT(readability-identifier-naming)
void PrintTo(const QByteArray& bytes, std::ostream* stream); // NOLINT(readability-identifier-naming)

namespace vantrel::test {

/// Runs the event loop until the condition holds. The limit is generous, because only a failing test reaches it.
[[nodiscard]] bool wait_until(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = std::chrono::seconds(30));

/// A new, empty folder inside the sandbox.
QString make_temporary_folder();
/// A path in the source tree.
QString source_path(const QString& relative);

QByteArray read_file(const QString& path);
void write_file(const QString& path, const QByteArray& bytes);

/// Matches a QString that contains the piece.
MATCHER_P(HasText, piece, "")
{
    return arg.contains(QString(piece));
}

} // namespace vantrel::test
