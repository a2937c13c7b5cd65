#include "store/notification_config_store.h"

#include "store/notification_json.h"
#include "store/secrets.h"

namespace vantrel {
namespace {

constexpr char CONFIG_KEY[] = "global_config";
constexpr std::chrono::milliseconds ALERT_PATIENCE{500};

NotificationConfig select_config(Connection& connection)
{
    Statement row =
        connection.query("SELECT config_value FROM notification_configs WHERE config_key = ?", {CONFIG_KEY});
    if (!row.next()) {
        return {};
    }
    const std::optional<QJsonObject> settings = decode_notification_json(row.text("config_value"));
    if (!settings) {
        throw StoreError(StoreError::Kind::damaged, "the stored notification configuration is no JSON object");
    }
    return notification_config_from_json(*settings);
}

} // namespace

bool NotificationConfigStore::save_notification_config(const NotificationConfig& config)
{
    const bool saved = _database.try_write([&](Connection& connection) {
        wipe_deleted_rows(connection);
        connection.execute(
            "INSERT OR REPLACE INTO notification_configs (config_key, config_value, updated_at) VALUES (?, ?, ?)",
            {CONFIG_KEY, encode_notification_json(to_json(config)), _database.timestamp()});
    });
    if (saved) {
        _remember(config);
    }
    return saved;
}

NotificationConfig NotificationConfigStore::read_notification_config() const
{
    return _database.read([this](Connection& connection) { return _read(connection); });
}

NotificationConfig NotificationConfigStore::get_notification_config() const
{
    try {
        return read_notification_config();
    } catch (const StoreError&) {
        return {};
    }
}

NotificationConfig NotificationConfigStore::get_notification_config_or_last_known() const
{
    if (!_remembered()) {
        return get_notification_config();
    }
    try {
        return _database.read_within(ALERT_PATIENCE, [this](Connection& connection) { return _read(connection); });
    } catch (const StoreError&) {
        return _remembered().value_or(NotificationConfig());
    }
}

NotificationConfig NotificationConfigStore::_read(Connection& connection) const
{
    NotificationConfig config = select_config(connection);
    // Still within the turn, so that this can't overwrite what a later save remembers.
    _remember(config);
    return config;
}

std::optional<NotificationConfig> NotificationConfigStore::_remembered() const
{
    const std::scoped_lock lock(_mutex);
    return _last_known;
}

void NotificationConfigStore::_remember(const NotificationConfig& config) const
{
    const std::scoped_lock lock(_mutex);
    _last_known.emplace(config);
}

} // namespace vantrel
