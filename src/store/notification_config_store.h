#pragma once

#include "core/notification_config.h"
#include "store/database_manager.h"

#include <mutex>
#include <optional>

namespace vantrel {

/// The one notification configuration. Its secrets are stored protected; one that can't be restored is empty.
class NotificationConfigStore {
public:
    explicit NotificationConfigStore(DatabaseManager& database) : _database(database) {}

    /// Replaces the stored configuration. False when the write is refused; a file that can't be opened, a secret that
    /// can't be protected and a failed commit throw. Either way the previous configuration stays.
    [[nodiscard]] bool save_notification_config(const NotificationConfig& config);

    /// The defaults when none is stored. Throws a StoreError when it can't be read.
    NotificationConfig read_notification_config() const;
    /// The defaults also when it can't be read.
    NotificationConfig get_notification_config() const;
    /// For alerts, which must go out while the database fails: when it can't be read within a moment, the last one read
    /// or saved.
    NotificationConfig get_notification_config_or_last_known() const;

private:
    NotificationConfig _read(Connection& connection) const;
    std::optional<NotificationConfig> _remembered() const;
    void _remember(const NotificationConfig& config) const;

    DatabaseManager& _database;
    mutable std::mutex _mutex;
    mutable std::optional<NotificationConfig> _last_known;
};

} // namespace vantrel
