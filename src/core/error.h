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
    return QString::fromUtf8(error.what());
}

} // namespace vantrel
