#pragma once

#include "store/stores.h"
#include "support/sandbox.h"

namespace vantrel::test {

/// Every store, on a new database in a temporary folder.
struct TestStores : Stores {
    explicit TestStores(const Clock& clock = real_clock());
};

/// While it lives, the user's data folder is one of its own, whose key file is cut to five bytes. Stores opened then
/// find a key that they can't use. (On Windows the key is the logon's, not a file.)
class DamagedKeyFile {
public:
    DamagedKeyFile();

    const QString& path() const { return _path; }

private:
    ScopedEnvironment _user;
    QString _path;
};

/// Runs a statement on a connection of its own, to plant what no store would write. Returns the rows that it gives,
/// each as its values joined by "|", with "NULL" for a null.
QStringList run_sql(const QString& database_path, const QString& sql, const SqlValues& values = {});

/// Holds the file locked while it lives, as another process could. Every operation fails as busy after `wait_limit`;
/// give a long one to keep operations waiting instead.
class LockedDatabase {
public:
    explicit LockedDatabase(DatabaseManager& database, std::chrono::milliseconds wait_limit = {});
    ~LockedDatabase();

private:
    DatabaseManager& _database;
    Connection _holder;
};

/// While it lives, every read and write of one table fails at once. The other tables work.
class BrokenTable {
public:
    BrokenTable(const DatabaseManager& database, QString table);
    ~BrokenTable();

private:
    QString _path;
    QString _table;
};

/// While it lives, every write to a row of one table fails at once with the text "refused by the test". Reads work.
class RefusedWrites {
public:
    /// Only the rows that meet the condition, when there is one, as "NEW.status = 'x'".
    RefusedWrites(const DatabaseManager& database, QString table, const QString& condition = {});
    ~RefusedWrites();

private:
    QString _path;
    QString _table;
};

} // namespace vantrel::test
