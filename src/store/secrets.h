#pragma once

#include "store/sqlite.h"

namespace vantrel {

/// The stored form of a secret: a fixed prefix and the Base64 of the protected bytes. An empty secret stays empty.
/// Throws a StoreError when it can't be protected; there is no falling back to plain text.
QString protect_secret(const QString& plain);

/// A text without the prefix comes from an older version and is returned as it is. One that can't be restored is empty.
QString restore_secret(const QString& stored);

/// What keeps secrets from being saved, and how to mend it, when that is a damaged key file. The program never replaces
/// the file itself, since the secrets stored so far depend on it.
std::optional<QString> key_file_problem();

/// Makes this connection overwrite what it deletes, since a row from an older version may hold a secret in plain text.
void wipe_deleted_rows(Connection& connection);

/// Deletes the rows that hold this secret, among those that `candidates` gives as `id` and `secret`. A unique key can't
/// find them, because no two protected forms are alike.
void delete_rows_with_secret(Connection& connection, const QString& table, Statement candidates, const QString& plain);

} // namespace vantrel
