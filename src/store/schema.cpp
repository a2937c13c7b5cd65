// The tables are a file format: older files must open, and no schema version is stored.

#include "store/schema.h"

#include "core/console.h"

namespace vantrel {
namespace {

struct Column {
    const char* name;
    const char* definition;
};

struct Index {
    const char* name;
    const char* columns;
};

struct Table {
    const char* name;
    const char* definition;
    /// Added, in this order, to a table that lacks them.
    std::vector<Column> upgrades;
    std::vector<Index> indexes;
};

const Table CHECK_HISTORY{
    .name = "check_history",
    .definition = R"(
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        ip TEXT NOT NULL,
        network_status TEXT,
        port_status TEXT,
        url_status TEXT,
        check_time TEXT NOT NULL,
        duration REAL,
        port TEXT,
        url TEXT,
        check_type TEXT DEFAULT 'quick',
        system_type TEXT DEFAULT 'unknown')",
    .upgrades = {{"check_type", "TEXT DEFAULT 'quick'"}, {"system_type", "TEXT DEFAULT 'unknown'"}},
    .indexes = {{"idx_check_time", "check_time"}, {"idx_ip", "ip"}},
};

const Table NOTIFICATION_CONFIGS{
    .name = "notification_configs",
    .definition = R"(
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        config_key TEXT NOT NULL UNIQUE,
        config_value TEXT NOT NULL,
        updated_at TEXT NOT NULL)",
};

const Table INPUT_HISTORY{
    .name = "input_history",
    .definition = R"(
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        field_type TEXT NOT NULL,
        field_value TEXT NOT NULL,
        created_at TEXT NOT NULL,
        UNIQUE(field_type, field_value))",
    .indexes = {{"idx_field_type", "field_type"}},
};

const Table CREDENTIAL_PAIRS{
    .name = "credential_pairs",
    .definition = R"(
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        username TEXT NOT NULL,
        password TEXT NOT NULL,
        created_at TEXT NOT NULL,
        UNIQUE(username, password))",
    .indexes = {{"idx_username", "username"}},
};

const Table MONITOR_GROUPS{
    .name = "monitor_groups",
    .definition = R"(
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL UNIQUE,
        description TEXT DEFAULT '',
        created_at TEXT NOT NULL)",
};

const Table MONITORS{
    .name = "monitors",
    .definition = R"(
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        monitor_type TEXT NOT NULL,
        url TEXT,
        host TEXT,
        port INTEGER,
        interval INTEGER DEFAULT 60,
        retries INTEGER DEFAULT 0,
        method TEXT DEFAULT 'GET',
        body_encoding TEXT DEFAULT 'JSON',
        body TEXT,
        headers TEXT,
        cert_expiry_notification INTEGER DEFAULT 0,
        ignore_tls_errors INTEGER DEFAULT 0,
        reverse_mode INTEGER DEFAULT 0,
        max_redirects INTEGER DEFAULT 10,
        validation_method TEXT DEFAULT '',
        status_codes TEXT DEFAULT '200-299',
        group_id INTEGER,
        description TEXT DEFAULT '',
        tags TEXT DEFAULT '',
        enabled INTEGER DEFAULT 1,
        created_at TEXT NOT NULL,
        FOREIGN KEY (group_id) REFERENCES monitor_groups(id))",
    .upgrades =
        {
            {"monitor_type", "TEXT DEFAULT 'HTTP(s)'"},
            {"host", "TEXT"},
            {"port", "INTEGER"},
            {"interval", "INTEGER DEFAULT 60"},
            {"retries", "INTEGER DEFAULT 0"},
            {"method", "TEXT DEFAULT 'GET'"},
            {"body_encoding", "TEXT DEFAULT 'JSON'"},
            {"body", "TEXT"},
            {"headers", "TEXT"},
            {"cert_expiry_notification", "INTEGER DEFAULT 0"},
            {"ignore_tls_errors", "INTEGER DEFAULT 0"},
            {"reverse_mode", "INTEGER DEFAULT 0"},
            {"max_redirects", "INTEGER DEFAULT 10"},
            {"validation_method", "TEXT DEFAULT ''"},
            {"status_codes", "TEXT DEFAULT '200-299'"},
            {"group_id", "INTEGER"},
            {"description", "TEXT DEFAULT ''"},
            {"tags", "TEXT DEFAULT ''"},
            {"enabled", "INTEGER DEFAULT 1"},
            {"created_at", "TEXT"},
            // A new table, too, gets the rest from here.
            {"notification_settings", "TEXT DEFAULT '{}'"},
            {"ping_host", "TEXT"},
            {"dns_domain", "TEXT"},
            {"dns_record_type", "TEXT DEFAULT 'A'"},
            {"dns_server", "TEXT"},
            {"dns_port", "INTEGER DEFAULT 53"},
            {"dns_expected", "TEXT"},
        },
};

const Table MONITOR_HISTORY{
    .name = "monitor_history",
    .definition = R"(
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        monitor_id INTEGER NOT NULL,
        status TEXT NOT NULL,
        response_time REAL,
        check_time TEXT NOT NULL,
        message TEXT,
        FOREIGN KEY (monitor_id) REFERENCES monitors(id))",
    .upgrades =
        {
            {"id", "TEXT"},
            {"monitor_id", "TEXT"},
            {"status", "TEXT"},
            {"response_time", "REAL"},
            {"check_time", "TEXT"},
            {"message", "TEXT"},
        },
    .indexes =
        {
            {"idx_monitor_history_monitor_id", "monitor_id"},
            {"idx_monitor_history_check_time", "check_time"},
            // Holds all that the statistics read, so they never visit the table.
            {"idx_monitor_history_window", "monitor_id, check_time, status, response_time"},
        },
};

const Table MONITOR_EVENTS{
    .name = "monitor_events",
    .definition = R"(
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        monitor_id INTEGER NOT NULL,
        event_type TEXT NOT NULL,
        message TEXT,
        event_time TEXT NOT NULL,
        FOREIGN KEY (monitor_id) REFERENCES monitors(id))",
    .upgrades =
        {
            {"id", "TEXT"},
            {"monitor_id", "TEXT"},
            {"event_type", "TEXT"},
            {"message", "TEXT"},
            {"event_time", "TEXT"},
        },
    .indexes =
        {
            {"idx_monitor_events_monitor_id", "monitor_id"},
            {"idx_monitor_events_event_time", "event_time"},
            {"idx_monitor_events_page", "monitor_id, event_time"},
        },
};

// Whether the set-up can go on: the file is sound, and only the one statement was undone.
bool is_survivable(const StoreError& error, const Connection& connection)
{
    return error.kind() == StoreError::Kind::statement && connection.in_transaction();
}

enum class FailedUpgrade { ignored, thrown };

void set_up_table(Connection& connection, const Table& table, FailedUpgrade failed_upgrade)
{
    connection.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table.name, table.definition));

    const QStringList present = connection.column_names(table.name);
    for (const auto& [name, definition] : table.upgrades) {
        if (present.contains(name)) {
            continue;
        }
        try {
            connection.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table.name, name, definition));
        } catch (const StoreError& error) {
            if (failed_upgrade == FailedUpgrade::thrown || !is_survivable(error, connection)) {
                throw;
            }
        }
    }

    for (const auto& [name, columns] : table.indexes) {
        connection.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)").arg(name, table.name, columns));
    }
}

void require_intact(Connection& connection, const Table& table)
{
    if (connection.query("SELECT quick_check FROM pragma_quick_check(?)", {table.name}).texts("quick_check") !=
        QStringList{"ok"}) {
        throw StoreError(StoreError::Kind::damaged, QStringLiteral("table %1 is damaged").arg(table.name));
    }
}

} // namespace

void set_up_schema(Connection& connection)
{
    for (const Table* table :
         {&CHECK_HISTORY, &NOTIFICATION_CONFIGS, &INPUT_HISTORY, &CREDENTIAL_PAIRS, &MONITOR_GROUPS, &MONITORS}) {
        set_up_table(connection, *table, FailedUpgrade::ignored);
    }

    // Without these the program would run and watch nothing, or alert nobody. The histories are too large to check.
    for (const Table* table : {&NOTIFICATION_CONFIGS, &MONITOR_GROUPS, &MONITORS}) {
        require_intact(connection, *table);
    }

    // Checks and alerts work without these two.
    for (const Table* table : {&MONITOR_HISTORY, &MONITOR_EVENTS}) {
        try {
            set_up_table(connection, *table, FailedUpgrade::thrown);
        } catch (const StoreError& error) {
            if (!is_survivable(error, connection)) {
                throw;
            }
            console::line(QStringLiteral("初始化 %1 表出错: %2").arg(table->name, error_text(error)));
        }
    }
}

} // namespace vantrel
