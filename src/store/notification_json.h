#pragma once

#include <QJsonObject>

#include <optional>

namespace vantrel {

/// The stored text of the notification configuration, or of a monitor's overrides: the known keys first and in their
/// order, ", " and ": " as separators, only ASCII, and the secrets protected. Throws a StoreError when one can't be.
QString encode_notification_json(QJsonObject settings);

/// No value when the text is no JSON object.
std::optional<QJsonObject> decode_notification_json(const QString& text);

} // namespace vantrel
