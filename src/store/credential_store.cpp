#include "store/credential_store.h"

#include "store/secrets.h"

namespace vantrel {

bool CredentialStore::save_credential_pair(const QString& username, const QString& password)
{
    const CredentialPair pair{username.trimmed(), password.trimmed()};
    if (pair.username.isEmpty() || pair.password.isEmpty()) {
        return false;
    }
    const QString now = _database.timestamp();
    return _database.try_write([&](Connection& connection) {
        delete_rows_with_secret(
            connection, "credential_pairs",
            connection.query("SELECT id, password AS secret FROM credential_pairs WHERE username = ?", {pair.username}),
            pair.password);
        connection.execute("INSERT INTO credential_pairs (username, password, created_at) VALUES (?, ?, ?)",
                           {pair.username, protect_secret(pair.password), now});
    });
}

std::vector<CredentialPair> CredentialStore::get_credential_suggestions(const QString& partial_username,
                                                                        int limit) const
{
    return _database.read([&](Connection& connection) {
        return connection
            .query("SELECT username, password FROM credential_pairs WHERE username LIKE ? "
                   "ORDER BY created_at DESC, id DESC LIMIT ?",
                   {like_pattern(partial_username), limit})
            .all([](const Statement& row) {
                return CredentialPair{row.text("username"), restore_secret(row.text("password"))};
            });
    });
}

std::vector<CredentialPair> CredentialStore::get_all_credential_pairs(int limit) const
{
    return get_credential_suggestions({}, limit);
}

qint64 CredentialStore::clear_credential_pairs()
{
    return _database.write([](Connection& connection) {
        wipe_deleted_rows(connection);
        return connection.execute("DELETE FROM credential_pairs");
    });
}

} // namespace vantrel
