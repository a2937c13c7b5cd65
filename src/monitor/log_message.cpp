#include "monitor/log_message.h"

#include "core/event_message.h"

#include <QRegularExpression>

namespace vantrel {
namespace {

QString translate_markers(const Translator& translator, const QString& message)
{
    static const QRegularExpression marker(R"(（(\w+)）)", QRegularExpression::UseUnicodePropertiesOption);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : marker.globalMatch(message)) {
        const QString name = match.captured(1);
        result += message.mid(copied, match.capturedStart(1) - copied) + translator.find(name).value_or(name);
        copied = match.capturedEnd(1);
    }
    return result + message.mid(copied);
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
