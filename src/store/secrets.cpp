#include "store/secrets.h"

#include "platform/data_protection.h"

namespace vantrel {
namespace {

constexpr QLatin1String PROTECTED_PREFIX("protected:v1:");

} // namespace

QString protect_secret(const QString& plain)
{
    if (plain.isEmpty()) {
        return plain;
    }
    const std::optional<std::string> bytes = platform::protect_data(plain.toStdString());
    if (!bytes) {
        throw StoreError(StoreError::Kind::protection, "a secret could not be protected");
    }
    return PROTECTED_PREFIX + QString::fromLatin1(QByteArray::fromStdString(*bytes).toBase64());
}

QString restore_secret(const QString& stored)
{
    if (!stored.startsWith(PROTECTED_PREFIX)) {
        return stored;
    }
    const QByteArray bytes = QByteArray::fromBase64(stored.mid(PROTECTED_PREFIX.size()).toLatin1());
    return QString::fromStdString(platform::restore_data(bytes.toStdString()).value_or(""));
}

void wipe_deleted_rows(Connection& connection)
{
    connection.execute("PRAGMA secure_delete = ON");
}

void delete_rows_with_secret(Connection& connection, const QString& table, Statement candidates, const QString& plain)
{
    std::vector<std::optional<qint64>> ids;
    while (candidates.next()) {
        if (restore_secret(candidates.text("secret")) == plain) {
            ids.push_back(candidates.integer("id"));
        }
    }
    wipe_deleted_rows(connection);
    for (const auto& id : ids) {
        connection.execute("DELETE FROM " + table + " WHERE id = ?", {id});
    }
}

} // namespace vantrel
