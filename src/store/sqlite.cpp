#include "store/sqlite.h"

#include "store/store_error.h"

#include <sqlite3.h>

#include <algorithm>
#include <tuple>

namespace vantrel {
namespace {

using Kind = StoreError::Kind;

int wait_for_other_connection(void* context, int attempts)
{
    constexpr int LONGEST_PAUSE = 10;
    const auto& limit = *static_cast<const WaitLimit*>(context);
    const std::chrono::milliseconds pause(std::min(attempts + 1, LONGEST_PAUSE));
    return real_clock().steady_now() < limit.deadline && real_clock().sleep_for(pause, limit.stop) ? 1 : 0;
}

struct Binder {
    int operator()(std::monostate) const { return sqlite3_bind_null(handle, position); }
    int operator()(qint64 number) const { return sqlite3_bind_int64(handle, position, number); }
    int operator()(double number) const { return sqlite3_bind_double(handle, position, number); }
    int operator()(const QString& text) const
    {
        const QByteArray bytes = text.toUtf8();
        return sqlite3_bind_text64(handle, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    sqlite3_stmt* handle;
    int position;
};

QByteArrayView column_bytes(sqlite3_stmt* handle, int position)
{
    const unsigned char* bytes = sqlite3_column_text(handle, position);
    return {bytes, sqlite3_column_bytes(handle, position)};
}

} // namespace

StoreError wait_error(const WaitLimit& limit)
{
    if (limit.stop.stop_requested()) {
        return {Kind::stopped, "stopped while waiting for the database"};
    }
    return {Kind::busy, sqlite3_errstr(SQLITE_BUSY)};
}

void Statement::Finalize::operator()(sqlite3_stmt* handle) const
{
    sqlite3_finalize(handle);
}

Statement::Statement(const Connection& connection, sqlite3_stmt* handle) : _connection(&connection), _handle(handle) {}

void Statement::bind(const SqlValues& values)
{
    sqlite3_reset(_handle.get());
    int position = 0;
    for (const SqlValue& value : values) {
        _connection->_check(std::visit(Binder{_handle.get(), ++position}, value.value));
    }
}

bool Statement::next()
{
    const int code = sqlite3_step(_handle.get());
    if (code != SQLITE_ROW) {
        _connection->_check(code);
        return false;
    }
    for (auto position = static_cast<int>(_columns.size()); position < sqlite3_column_count(_handle.get());
         ++position) {
        const char* name = sqlite3_column_name(_handle.get(), position);
        _columns.emplace_back(name == nullptr ? "" : name);
    }
    return true;
}

std::optional<int> Statement::_filled(std::string_view column) const
{
    const auto found = std::ranges::find(_columns, column);
    const auto position = static_cast<int>(found - _columns.begin());
    if (found == _columns.end() || sqlite3_column_type(_handle.get(), position) == SQLITE_NULL) {
        return std::nullopt;
    }
    return position;
}

bool Statement::_holds_number(int position) const
{
    const int type = sqlite3_column_type(_handle.get(), position);
    bool is_number = type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    if (!is_number) {
        // A column that an upgrade added as TEXT keeps its numbers as text.
        std::ignore = column_bytes(_handle.get(), position).toDouble(&is_number);
    }
    return is_number;
}

std::optional<qint64> Statement::integer(std::string_view column) const
{
    const std::optional<int> position = _filled(column);
    if (!position || !_holds_number(*position)) {
        return std::nullopt;
    }
    return sqlite3_column_int64(_handle.get(), *position);
}

std::optional<double> Statement::real(std::string_view column) const
{
    const std::optional<int> position = _filled(column);
    if (!position || !_holds_number(*position)) {
        return std::nullopt;
    }
    return sqlite3_column_double(_handle.get(), *position);
}

std::optional<QString> Statement::optional_text(std::string_view column) const
{
    const std::optional<int> position = _filled(column);
    if (!position) {
        return std::nullopt;
    }
    return QString::fromUtf8(column_bytes(_handle.get(), *position));
}

QString Statement::text(std::string_view column, const QString& fallback) const
{
    return optional_text(column).value_or(fallback);
}

QStringList Statement::texts(std::string_view column)
{
    QStringList values;
    while (next()) {
        values.append(text(column));
    }
    return values;
}

void Connection::Close::operator()(sqlite3* handle) const
{
    sqlite3_close_v2(handle);
}

Connection::Connection(const QString& path, Mode mode, WaitLimit limit) : _limit(std::move(limit))
{
    const int access = mode == Mode::read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &handle, access | SQLITE_OPEN_NOMUTEX, nullptr);
    _handle.reset(handle);
    if (code != SQLITE_OK) {
        throw StoreError(Kind::open, sqlite3_errstr(code));
    }
    sqlite3_busy_handler(handle, wait_for_other_connection, &_limit);
}

Statement Connection::query(const QString& sql, const SqlValues& values)
{
    sqlite3_stmt* handle = nullptr;
    _check(sqlite3_prepare_v2(_handle.get(), sql.toUtf8().constData(), -1, &handle, nullptr));
    Statement statement(*this, handle);
    statement.bind(values);
    return statement;
}

qint64 Connection::execute(const QString& sql, const SqlValues& values)
{
    Statement statement = query(sql, values);
    while (statement.next()) {
    }
    return sqlite3_changes64(_handle.get());
}

qint64 Connection::insert(const QString& sql, const SqlValues& values)
{
    execute(sql, values);
    return sqlite3_last_insert_rowid(_handle.get());
}

qint64 Connection::count(const QString& sql, const SqlValues& values)
{
    Statement statement = query(sql, values);
    return statement.next() ? sqlite3_column_int64(statement._handle.get(), 0) : 0;
}

QStringList Connection::column_names(const QString& table)
{
    return query("SELECT name FROM pragma_table_info(?)", {table}).texts("name");
}

bool Connection::in_transaction() const
{
    return sqlite3_get_autocommit(_handle.get()) == 0;
}

void Connection::_check(int code) const
{
    // An extended code carries its primary one in the low byte.
    switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE: return;
    case SQLITE_BUSY: throw wait_error(_limit);
    case SQLITE_FULL: throw StoreError(Kind::full, sqlite3_errmsg(_handle.get()));
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw StoreError(Kind::damaged, sqlite3_errmsg(_handle.get()));
    case SQLITE_CANTOPEN: throw StoreError(Kind::open, sqlite3_errmsg(_handle.get()));
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_LOCKED:
    case SQLITE_PERM:
    case SQLITE_PROTOCOL: throw StoreError(Kind::io, sqlite3_errmsg(_handle.get()));
    default: throw StoreError(Kind::statement, sqlite3_errmsg(_handle.get()));
    }
}

QString like_pattern(const QString& piece)
{
    return u'%' + piece + u'%';
}

bool matches_like(const QString& text, const QString& pattern)
{
    return sqlite3_strlike(pattern.toUtf8().constData(), text.toUtf8().constData(), 0) == 0;
}

} // namespace vantrel
