#include "store/notification_json.h"

#include "core/notification_config.h"
#include "store/secrets.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vantrel {
namespace {

// Qt writes single values as the stored form has them, but for the characters outside ASCII.
QString scalar_text(const QJsonValue& value)
{
    const QString in_brackets = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    QString text;
    for (const QChar unit : QStringView(in_brackets).sliced(1).chopped(1)) {
        if (unit <= u'~') {
            text += unit;
        } else {
            text += "\\u" + QString::number(unit.unicode(), 16).rightJustified(4, u'0');
        }
    }
    return text;
}

QString value_text(const QJsonValue& value);

QString object_text(const QJsonObject& object, const QStringList& keys)
{
    QStringList members;
    for (const QString& key : keys) {
        if (object.contains(key)) {
            members.append(scalar_text(key) + ": " + value_text(object[key]));
        }
    }
    return u'{' + members.join(", ") + u'}';
}

QString value_text(const QJsonValue& value)
{
    if (value.isObject()) {
        return object_text(value.toObject(), value.toObject().keys());
    }
    if (value.isArray()) {
        QStringList items;
        for (const auto& item : value.toArray()) {
            items.append(value_text(item));
        }
        return u'[' + items.join(", ") + u']';
    }
    return scalar_text(value);
}

void convert_secrets(QJsonObject& settings, QString (*convert)(const QString&))
{
    static const QStringList secret_keys = secret_notification_keys();
    for (const QString& key : secret_keys) {
        if (const QJsonValue value = settings.value(key); value.isString()) {
            settings[key] = convert(value.toString());
        }
    }
}

} // namespace

QString encode_notification_json(QJsonObject settings)
{
    convert_secrets(settings, protect_secret);
    QStringList keys = notification_keys() + settings.keys();
    keys.removeDuplicates();
    return object_text(settings, keys);
}

std::optional<QJsonObject> decode_notification_json(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) {
        return std::nullopt;
    }
    QJsonObject settings = document.object();
    convert_secrets(settings, restore_secret);
    return settings;
}

} // namespace vantrel
