#pragma once

#include "store/store_error.h"
#include "store/turn_lock.h"

#include <QString>
#include <QStringList>

#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vantrel {

/// The value of one "?" in a statement.
struct SqlValue {
    SqlValue(std::integral auto number) : value(static_cast<qint64>(number)) {}
    SqlValue(double number) : value(number) {}
    SqlValue(QString text) : value(std::move(text)) {}
    SqlValue(const char* text) : value(QString(text)) {}
    SqlValue(std::nullopt_t) {}
    template <typename Value>
    SqlValue(const std::optional<Value>& given) : SqlValue(given ? SqlValue(*given) : SqlValue(std::nullopt))
    {
    }

    std::variant<std::monostate, qint64, double, QString> value;
};

using SqlValues = std::vector<SqlValue>;

class Connection;

/// A prepared statement and its current row. It must not outlive its connection. Every failure is a StoreError.
class Statement {
public:
    /// Starts the statement anew with these values.
    void bind(const SqlValues& values);
    /// Runs up to the next row; false when there is none.
    bool next();

    // Columns go by name, since an upgraded table has them in another order. A null, a column that the row lacks and,
    // for the numbers, a text that is no number give no value.
    std::optional<qint64> integer(std::string_view column) const;
    std::optional<double> real(std::string_view column) const;
    std::optional<QString> optional_text(std::string_view column) const;
    QString text(std::string_view column, const QString& fallback = {}) const;

    /// The names of the current row's columns.
    const std::vector<std::string>& columns() const { return _columns; }

    /// One column of every remaining row.
    QStringList texts(std::string_view column);

    /// Every remaining row, as `convert(*this)` gives it.
    template <typename Convert>
    auto all(Convert convert)
    {
        std::vector<std::invoke_result_t<Convert&, const Statement&>> rows;
        while (next()) {
            rows.push_back(convert(*this));
        }
        return rows;
    }

    template <typename Convert>
    auto first(Convert convert)
    {
        return next() ? std::optional(convert(*this)) : std::nullopt;
    }

private:
    friend class Connection;

    struct Finalize {
        void operator()(sqlite3_stmt* handle) const;
    };

    Statement(const Connection& connection, sqlite3_stmt* handle);
    /// The column's position, unless it is missing or null.
    std::optional<int> _filled(std::string_view column) const;
    bool _holds_number(int position) const;

    const Connection* _connection;
    std::unique_ptr<sqlite3_stmt, Finalize> _handle;
    std::vector<std::string> _columns;
};

/// One open SQLite connection, for one thread. Closing it rolls back what has not been committed.
class Connection {
public:
    enum class Mode { read_only, read_write };

    /// `read_write` creates a missing file. The limit bounds all waits for other connections' locks together.
    Connection(const QString& path, Mode mode, WaitLimit limit);

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Statement query(const QString& sql, const SqlValues& values = {});
    /// Returns the number of rows that an INSERT, UPDATE or DELETE met.
    qint64 execute(const QString& sql, const SqlValues& values = {});
    /// Returns the id of the new row.
    qint64 insert(const QString& sql, const SqlValues& values);
    /// The result of a query for one number.
    qint64 count(const QString& sql, const SqlValues& values = {});

    /// Empty for a table that doesn't exist.
    QStringList column_names(const QString& table);
    /// False also after an error that made SQLite roll the transaction back.
    bool in_transaction() const;

private:
    friend class Statement;

    struct Close {
        void operator()(sqlite3* handle) const;
    };

    void _check(int code) const;

    WaitLimit _limit;
    std::unique_ptr<sqlite3, Close> _handle;
};

/// The error of a wait for the database that the limit has ended.
StoreError wait_error(const WaitLimit& limit);

/// The LIKE pattern for "contains". "%" and "_" in the piece stay wildcards.
QString like_pattern(const QString& piece);
/// SQLite's LIKE, for values that it can't see.
bool matches_like(const QString& text, const QString& pattern);

} // namespace vantrel
