/*
 * Converts event types and event messages to their stored text and back, and renders messages as
 * translated sentences. A message is stored as a key followed by its values, joined by "|", and
 * the same key later selects the sentence. Statuses inside a message stay raw words until display,
 * when `translate_status_for_display` maps the known ones to the translator's language.
 */
#include "core/event_message.h"

#include <QStringList>

#include <array>
#include <utility>

namespace vantrel {
namespace {

// Indexed by the value of `EventType`, so the order here must follow the enumerators. A swapped
// pair would still compile but mislabel stored rows.
constexpr std::array EVENT_TYPE_KEYS{"status_initial", "status_change",        "pause",
                                     "resume",         "notification_success", "notification_error"};

// These words are both the first field of the stored text and translation keys, so a change must
// cover existing rows and the translations. "status_changed" here is distinct from the event type
// "status_change".
constexpr char MONITOR_STARTED[] = "monitor_started";
constexpr char STATUS_CHANGED[] = "status_changed";
constexpr char MONITOR_PAUSED[] = "monitor_paused";
constexpr char MONITOR_RESUMED[] = "monitor_resumed";
constexpr char SEND_FAILED[] = "notification_send_failed";

// Merges several lambdas into one callable with an overload for each message type, as `std::visit`
// needs. A new alternative in `EventMessage` without a matching lambda fails to compile.
template <typename... Cases>
struct Visitor : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Visitor(Cases...) -> Visitor<Cases...>;

} // namespace

QString event_type_key(EventType type)
{
    // `at` throws for a value outside the table instead of reading past its end.
    return EVENT_TYPE_KEYS.at(static_cast<std::size_t>(type));
}

std::optional<EventType> parse_event_type(const QString& text)
{
    for (std::size_t index = 0; index < EVENT_TYPE_KEYS.size(); ++index) {
        if (text == EVENT_TYPE_KEYS[index]) {
            return static_cast<EventType>(index);
        }
    }
    return std::nullopt;
}

QString format_event_message(const EventMessage& message)
{
    const Visitor fields{
        [](const MonitorStarted& event) { return QStringList{MONITOR_STARTED, event.status}; },
        [](const StatusChanged& event) { return QStringList{STATUS_CHANGED, event.old_status, event.new_status}; },
        [](const MonitorPaused&) { return QStringList{MONITOR_PAUSED}; },
        [](const MonitorResumed&) { return QStringList{MONITOR_RESUMED}; },
        [](const NotificationSendFailed& event) { return QStringList{SEND_FAILED, event.channel, event.error}; },
    };
    // Values are joined without escaping; a "|" inside one becomes a further separator in the
    // text.
    return std::visit(fields, message).join('|');
}

std::optional<EventMessage> parse_event_message(const QString& text)
{
    const QStringList fields = text.split('|');
    // Splitting yields at least one piece even for empty text, so `first` is valid here.
    const QString& head = fields.first();
    if (head == MONITOR_STARTED && fields.size() >= 2) {
        return MonitorStarted{fields[1]};
    }
    if (head == STATUS_CHANGED && fields.size() >= 3) {
        return StatusChanged{fields[1], fields[2]};
    }
    if (head == MONITOR_PAUSED) {
        return MonitorPaused{};
    }
    if (head == MONITOR_RESUMED) {
        return MonitorResumed{};
    }
    if (head == SEND_FAILED && fields.size() >= 3) {
        // The error is the last field, so the remaining pieces are joined again:
        // "notification_send_failed|slack|a|b" gives the channel "slack" and the error "a|b".
        return NotificationSendFailed{fields[1], fields.mid(2).join('|')};
    }
    return std::nullopt;
}

QString event_message_text(const Translator& translator, const EventMessage& message, const QString& monitor_name)
{
    // Only statuses pass through this; monitor names, channels and errors go into the sentence
    // unchanged.
    const auto shown = [&](const QString& status) { return translate_status_for_display(translator, status); };
    const Visitor sentence{
        [&](const MonitorStarted& event) {
            return translator.text(MONITOR_STARTED, {{"status", shown(event.status)}});
        },
        [&](const StatusChanged& event) {
            return translator.text(STATUS_CHANGED,
                                   {{"old_status", shown(event.old_status)}, {"new_status", shown(event.new_status)}});
        },
        [&](const MonitorPaused&) { return translator.text(MONITOR_PAUSED, {{"name", monitor_name}}); },
        [&](const MonitorResumed&) { return translator.text(MONITOR_RESUMED, {{"name", monitor_name}}); },
        [&](const NotificationSendFailed& event) {
            return translator.text(SEND_FAILED, {{"channel", event.channel}, {"error", event.error}});
        },
    };
    return std::visit(sentence, message);
}

QString translate_status_for_display(const Translator& translator, const QString& status)
{
    for (const MonitorStatus candidate : MONITOR_STATUSES) {
        const QString key = status_key(candidate);
        // The unknown status is recognised by its key alone, so a word for it is returned as it
        // was stored.
        const bool is_its_word =
            candidate != MonitorStatus::unknown &&
            (status == legacy_status_word(candidate) || status == translator.find(Language::english, key));
        // The result is in the translator's current language, whichever language the stored word
        // was in.
        if (status == key || is_its_word) {
            return translator.text(key);
        }
    }
    return status;
}

} // namespace vantrel
