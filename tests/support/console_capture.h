#pragma once

#include "core/console.h"

#include <QStringList>

#include <mutex>

namespace vantrel::test {

/// Collects the console lines of all threads while it lives.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();

    QStringList lines() const;
    /// Whether any line contains the piece.
    bool contains(const QString& piece) const;

private:
    mutable std::mutex _mutex;
    QStringList _lines;
    console::Sink _previous;
};

} // namespace vantrel::test
