#include "store/input_history_store.h"

#include "store/secrets.h"

namespace vantrel {

bool InputHistoryStore::save_input_history(const QString& type, const QString& value)
{
    const QString trimmed = value.trimmed();
    if (type.isEmpty() || trimmed.isEmpty()) {
        return false;
    }
    const QString now = _database.timestamp();
    return _database.try_write([&](Connection& connection) {
        const bool secret = type == field_type::PASSWORD;
        if (secret) {
            delete_rows_with_secret(
                connection, "input_history",
                connection.query("SELECT id, field_value AS secret FROM input_history WHERE field_type = ?", {type}),
                trimmed);
        }
        connection.execute(
            "INSERT OR REPLACE INTO input_history (field_type, field_value, created_at) VALUES (?, ?, ?)",
            {type, secret ? protect_secret(trimmed) : trimmed, now});
    });
}

QStringList InputHistoryStore::get_input_suggestions(const QString& type, const QString& partial_text, int limit) const
{
    const QString pattern = like_pattern(partial_text);
    const bool secret = type == field_type::PASSWORD;
    return _database.read([&](Connection& connection) {
        // Matched here and not in the query, which can't see into a protected value.
        Statement rows = connection.query(
            "SELECT field_value FROM input_history WHERE field_type = ? ORDER BY created_at DESC, id DESC", {type});
        QStringList values;
        while (values.size() != limit && rows.next()) {
            const QString stored = rows.text("field_value");
            if (const QString value = secret ? restore_secret(stored) : stored; matches_like(value, pattern)) {
                values.append(value);
            }
        }
        return values;
    });
}

qint64 InputHistoryStore::clear_input_history()
{
    return _database.write([](Connection& connection) {
        wipe_deleted_rows(connection);
        return connection.execute("DELETE FROM input_history");
    });
}

} // namespace vantrel
