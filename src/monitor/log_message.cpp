/*
 * Turns a message into display text by trying the most specific reading first: a structured event,
 * then a translation key that makes up the whole message, then keys inside a longer text. The
 * first reading that succeeds decides the result.
 */
#include "monitor/log_message.h"

#include "core/event_message.h"
#include "core/text.h"

#include <QRegularExpression>

namespace vantrel {
namespace {

QString translate_markers(const Translator& translator, const QString& message)
{
    // With Unicode properties \w also matches letters beyond ASCII, so names in other scripts are
    // looked up too.
    static const QRegularExpression marker(R"(（(\w+)）)", QRegularExpression::UseUnicodePropertiesOption);
    return replace_matches(
        message, marker,
        [&](const QRegularExpressionMatch& match) {
            const QString name = match.captured(1);
            // A name without a translation stands for itself, so ordinary words in such
            // parentheses stay readable.
            return translator.find(name).value_or(name);
        },
        1);
}

} // namespace

QString translate_message(const Translator& translator, const QString& message, const QString& monitor_name)
{
    if (const auto event = parse_event_message(message)) {
        return event_message_text(translator, *event, monitor_name);
    }
    if (const auto text = translator.find(message)) {
        return *text;
    }
    return translate_markers(translator, message);
}

} // namespace vantrel
