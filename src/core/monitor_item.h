#pragma once

#include "core/notification_config.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vantrel {

using MonitorId = qint64;
using GroupId = qint64;

enum class MonitorType { http, tcp_port, dns, ping };

inline constexpr std::array MONITOR_TYPES{MonitorType::http, MonitorType::tcp_port, MonitorType::dns,
                                          MonitorType::ping};

/// "HTTP(s)", "TCP Port", "DNS" or "Ping": the stored form, which is also shown in both languages.
QString monitor_type_name(MonitorType type);
/// Any other text is an HTTP(s) monitor.
MonitorType parse_monitor_type(const QString& name);

/// What the user sets in the monitor form.
struct MonitorDefinition {
    /// Not unique: monitors are told apart by their id.
    QString name;
    MonitorType monitor_type = MonitorType::http;
    QString url;
    QString host;
    std::optional<int> port;
    /// Seconds between two checks.
    int interval = 60;
    int retries = 0;
    QString method = QStringLiteral("GET");
    QString body_encoding = QStringLiteral("JSON");
    QString body;
    QString headers;
    bool cert_expiry_notification = false;
    bool ignore_tls_errors = false;
    bool reverse_mode = false;
    int max_redirects = 10;
    QString validation_method;
    QString status_codes = QStringLiteral("200-299");
    QString description;
    /// Stored joined by commas, and read back untrimmed, with empty pieces kept.
    QStringList tags;
    QString ping_host;
    QString dns_domain;
    QString dns_record_type = QStringLiteral("A");
    QString dns_server;
    int dns_port = 53;
    QString dns_expected;

    bool operator==(const MonitorDefinition&) const = default;
};

/// A monitor on its way into the store: `MonitorInput{{.name = "Shop", .url = "https://shop.example"}, "Web"}`.
struct MonitorInput : MonitorDefinition {
    /// The name of a group. An empty or unknown one means no group.
    QString group;
    /// Without a value, a new monitor has no overrides and an updated one keeps those it has.
    std::optional<NotificationOverrides> notification_settings;

    bool operator==(const MonitorInput&) const = default;
};

/// A stored monitor.
struct MonitorItem : MonitorDefinition {
    MonitorId id = 0;
    std::optional<GroupId> group_id;
    /// False while the monitor is paused.
    bool enabled = true;
    QString created_at;
    NotificationOverrides notification_settings;

    bool operator==(const MonitorItem&) const = default;
};

/// All that a count of statuses needs to know of a monitor.
struct MonitorSwitch {
    MonitorId id = 0;
    bool enabled = true;

    bool operator==(const MonitorSwitch&) const = default;
};

struct MonitorGroup {
    GroupId id = 0;
    QString name;
    QString description;
    QString created_at;

    bool operator==(const MonitorGroup&) const = default;
};

} // namespace vantrel
