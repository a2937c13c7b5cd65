#pragma once

#include "core/monitor_status.h"
#include "core/translator.h"

#include <QString>

#include <optional>
#include <variant>

namespace vantrel {

/// What a row of a monitor's event log is about.
enum class EventType { status_initial, status_change, pause, resume, notification_success, notification_error };

/// The stored form, which is the enumerator's name. For the two notification types it is a translation key too.
QString event_type_key(EventType type);
std::optional<EventType> parse_event_type(const QString& text);

// A status is held as the word that was stored, since older databases have words that are no status key.

struct MonitorStarted {
    QString status;
    bool operator==(const MonitorStarted&) const = default;
};

struct StatusChanged {
    QString old_status;
    QString new_status;
    bool operator==(const StatusChanged&) const = default;
};

struct MonitorPaused {
    bool operator==(const MonitorPaused&) const = default;
};

struct MonitorResumed {
    bool operator==(const MonitorResumed&) const = default;
};

/// Only announced to the live log, never stored.
struct NotificationSendFailed {
    QString channel;
    QString error;
    bool operator==(const NotificationSendFailed&) const = default;
};

/// A message whose text form is a translation key and its values, joined by "|". The outcome of a notification is not
/// among them: its message is a bare translation key, such as "notification_slack_error".
using EventMessage = std::variant<MonitorStarted, StatusChanged, MonitorPaused, MonitorResumed, NotificationSendFailed>;

QString format_event_message(const EventMessage& message);
/// Nothing for any other text, and for one with too few fields. Surplus fields are ignored, but an error keeps its "|".
std::optional<EventMessage> parse_event_message(const QString& text);

/// The sentence that people read. That of a pause or a resume names the monitor.
QString event_message_text(const Translator& translator, const EventMessage& message, const QString& monitor_name);
/// The text of a status word inside a message: a key, or the Chinese or English word. Any other comes back as it is.
QString translate_status_for_display(const Translator& translator, const QString& status);

} // namespace vantrel
