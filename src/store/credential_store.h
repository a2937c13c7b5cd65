#pragma once

#include "core/credential_pair.h"
#include "store/database_manager.h"

#include <vector>

namespace vantrel {

/// The SSH accounts that the user has entered. Passwords are stored protected; one that can't be restored is empty.
class CredentialStore {
public:
    explicit CredentialStore(DatabaseManager& database) : _database(database) {}

    /// Makes the trimmed pair the newest. False when either half is blank and for a write that is refused; a file that
    /// can't be opened, a password that can't be protected and a failed commit throw.
    bool save_credential_pair(const QString& username, const QString& password);
    /// The pairs whose user name contains the text, newest first. Throws when they can't be read.
    std::vector<CredentialPair> get_credential_suggestions(const QString& partial_username = {}, int limit = 10) const;
    std::vector<CredentialPair> get_all_credential_pairs(int limit = 20) const;
    /// Returns the number of pairs deleted.
    qint64 clear_credential_pairs();

private:
    DatabaseManager& _database;
};

} // namespace vantrel
