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
        throw StoreError(StoreError::Kind::protection, key_file_problem().value_or("a secret could not be protected"));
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

std::optional<QString> key_file_problem()
{
    const std::optional<std::filesystem::path> file = platform::damaged_key_file();
    if (!file) {
        return std::nullopt;
    }
    return "The key file " + QString::fromStdU16String(file->u16string()) +
           " is damaged, so no secret can be saved. Removing it lets new secrets be saved; the secrets stored under "
           "it are then lost.";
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
