/*
 * Turns a stored event into the texts and the colour of one table row. Messages come in two forms,
 * structured ones that parse_event_message understands and plain sentences, and the helpers try
 * the structured form first. The status is first found as a stored word, from which event_row
 * derives both the translated text and the tone. Notification events skip that step, as their type
 * already tells the outcome.
 */
#include "ui/monitor_center/detail/event_row.h"

#include "core/clock.h"
#include "core/event_message.h"

#include <QRegularExpression>

namespace vantrel {
namespace {

/// The word for the status in which the event left its monitor.
QString resulting_status(const QString& message)
{
    if (const auto parsed = parse_event_message(message)) {
        if (const auto* changed = std::get_if<StatusChanged>(&*parsed)) {
            return changed->new_status;
        }
        if (const auto* started = std::get_if<MonitorStarted>(&*parsed)) {
            return started->status;
        }
        // Of the remaining kinds just a pause implies a status; the others count as unknown.
        return status_key(std::holds_alternative<MonitorPaused>(*parsed) ? MonitorStatus::paused
                                                                         : MonitorStatus::unknown);
    }

    // Older versions stored whole sentences.
    static const std::array sentences{
        QRegularExpression(R"(状态从\s*\S+\s*变为\s*(\S+))", QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(R"(当前状态:\s*(\S+))", QRegularExpression::UseUnicodePropertiesOption),
    };
    // The first sentence that matches wins. From "当前状态: 正常" the second pattern captures "正常"; \S+
    // runs to the next white space, so punctuation that follows directly is captured too.
    for (const QRegularExpression& sentence : sentences) {
        if (const QRegularExpressionMatch match = sentence.match(message); match.hasMatch()) {
            return match.captured(1);
        }
    }
    return status_key(MonitorStatus::unknown);
}

/// The word may have more text glued to it, when it comes from a sentence.
std::optional<MonitorStatus> tone_of(const QString& word)
{
    for (const MonitorStatus status : MONITOR_STATUSES) {
        // Drops the key up to its first underscore, so a key of the form "prefix_normal" would
        // leave "normal". The word has only to contain this or the legacy word, and the first
        // match in the order of MONITOR_STATUSES decides.
        const QString english = status_key(status).section(u'_', 1);
        if (word.contains(english, Qt::CaseInsensitive) || word.contains(legacy_status_word(status))) {
            return status;
        }
    }
    return std::nullopt;
}

QString message_text(const Translator& translator, const QString& message, const QString& monitor_name)
{
    if (const auto parsed = parse_event_message(message)) {
        return event_message_text(translator, *parsed, monitor_name);
    }
    // An empty translation counts as none, so the row shows the stored message and not a blank
    // cell.
    const QString text = translator.find(message).value_or(QString());
    return text.isEmpty() ? message : text;
}

QString time_text(const QString& stored)
{
    // A timestamp that can't be parsed is shown as stored.
    const QDateTime time = parse_stored_timestamp(stored);
    return time.isValid() ? display_timestamp(time) : stored;
}

} // namespace

EventRow event_row(const Translator& translator, const MonitorEventRecord& event, const QString& monitor_name)
{
    const QString message = event.message.value_or(QString());
    EventRow row{.time = time_text(event.event_time), .message = message_text(translator, message, monitor_name)};

    const std::optional<EventType> type = parse_event_type(event.event_type);
    // An unrecognised type is an empty optional, equals neither value and takes the other branch,
    // so the dereference below is valid. The tone borrows the colours of normal and failure for a
    // notification's success and error; it says nothing about the monitor.
    if (type == EventType::notification_success || type == EventType::notification_error) {
        row.status = translator.text(event_type_key(*type));
        row.tone = type == EventType::notification_success ? MonitorStatus::normal : MonitorStatus::failure;
    } else {
        const QString word = resulting_status(message);
        row.status = translate_status_for_display(translator, word);
        row.tone = tone_of(word);
    }
    return row;
}

} // namespace vantrel
