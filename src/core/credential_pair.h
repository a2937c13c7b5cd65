#pragma once

#include <QString>

namespace vantrel {

/// A remembered SSH account.
struct CredentialPair {
    QString username;
    QString password;

    bool operator==(const CredentialPair&) const = default;
};

} // namespace vantrel
