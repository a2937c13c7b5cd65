/*
 * Gives tests a database in a temporary folder and ways to make it fail: a lock, a missing table,
 * refused writes or a damaged key. The helpers that lock or alter the database do so over
 * connections of their own, and their destructors undo it, so they must end before the database
 * does.
 */
#include "support/test_stores.h"

#include "platform/data_folder.h"
#include "store/path_helper.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

// Generous, because only a failing test or a very busy machine comes near it.
constexpr std::chrono::seconds PATIENT_WAIT{60};

const QStringList WRITES{"INSERT", "UPDATE", "DELETE"};

WaitLimit patient_limit()
{
    // The deadline is a fixed moment, so each connection needs a new one. It follows the real
    // clock, even where the stores run on a manual one.
    return {.deadline = real_clock().steady_now() + PATIENT_WAIT};
}

} // namespace

DamagedKeyFile::DamagedKeyFile() : _user("LOCALAPPDATA", (sandbox_folder() / "damaged_key").string())
{
    // `_user` is initialised before this body, so its value is in place when the data folder is
    // looked up.
    std::filesystem::create_directories(platform::user_data_folder());
    _path = QString::fromStdString((platform::user_data_folder() / "protection.key").string());
    write_file(_path, "short");
}

TestStores::TestStores(const Clock& clock) : Stores(make_temporary_folder() + u'/' + DATABASE_NAME, clock)
{
    database.set_wait_limit(PATIENT_WAIT);
}

QStringList run_sql(const QString& database_path, const QString& sql, const SqlValues& values)
{
    Connection connection(database_path, Connection::Mode::read_write, patient_limit());
    Statement statement = connection.query(sql, values);
    QStringList rows;
    while (statement.next()) {
        QStringList cells;
        for (const std::string& column : statement.columns()) {
            cells.append(statement.text(column, "NULL"));
        }
        // Cells are joined without escaping: 7 and "ok" become "7|ok".
        rows.append(cells.join(u'|'));
    }
    return rows;
}

LockedDatabase::LockedDatabase(DatabaseManager& database, std::chrono::milliseconds wait_limit)
    : _database(database), _holder(database.path(), Connection::Mode::read_write, patient_limit())
{
    // The transaction is never committed; the lock lasts until `_holder` is destroyed. Only then
    // does the shorter limit apply, so taking the lock itself may wait patiently.
    _holder.execute("BEGIN EXCLUSIVE");
    _database.set_wait_limit(wait_limit);
}

LockedDatabase::~LockedDatabase()
{
    _database.set_wait_limit(PATIENT_WAIT);
}

BrokenTable::BrokenTable(const DatabaseManager& database, QString table)
    : _path(database.path()), _table(std::move(table))
{
    // Statements that name the table now fail, while its rows survive under the other name.
    run_sql(_path, QStringLiteral("ALTER TABLE %1 RENAME TO hidden_%1").arg(_table));
}

BrokenTable::~BrokenTable()
{
    EXPECT_NO_THROW(run_sql(_path, QStringLiteral("ALTER TABLE hidden_%1 RENAME TO %1").arg(_table)));
}

RefusedWrites::RefusedWrites(const DatabaseManager& database, QString table, const QString& condition)
    : _path(database.path()), _table(std::move(table))
{
    for (const QString& write : WRITES) {
        // A deletion has no new row.
        const QString when = condition.isEmpty() || write == "DELETE" ? QString() : " WHEN " + condition;
        // For the table "t" and the condition "NEW.id = 3", refuse_INSERT_t and refuse_UPDATE_t
        // stop only that row, while refuse_DELETE_t stops every deletion. ABORT undoes the
        // statement but leaves its transaction open. The three values are filled in at once, so a
        // percent sign in the condition stays as it is.
        run_sql(_path, QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2%3 "
                                      "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                           .arg(write, _table, when));
    }
}

RefusedWrites::~RefusedWrites()
{
    for (const QString& write : WRITES) {
        EXPECT_NO_THROW(run_sql(_path, QStringLiteral("DROP TRIGGER refuse_%1_%2").arg(write, _table)));
    }
}

} // namespace vantrel::test
