#pragma once

#include <QString>

#include <stdexcept>

namespace vantrel {

/// The base of our exceptions. The message is UTF-8, may be shown and printed, and so never holds a secret.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

inline QString error_text(const std::exception& error)
{
    // On Windows, the standard library words its errors in the system's code page.
    const QByteArrayView message(error.what());
    return message.isValidUtf8() ? QString::fromUtf8(message) : QString::fromLocal8Bit(message);
}

} // namespace vantrel
