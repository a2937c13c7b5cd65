/*
 * Reads and writes typed preferences through short-lived QSettings objects. Each read fetches the
 * raw value, converts it strictly and falls back to the setting's default when the conversion
 * fails. The check for unreadable values uses the same converters, so it agrees with what the
 * getters do.
 */
#include "core/settings.h"

#include <QSettings>

#include <algorithm>
#include <optional>

namespace vantrel {
namespace {

// QVariant's own conversions would read "abc" as true and as 0.
std::optional<bool> to_flag(const QVariant& stored)
{
    const QString text = stored.toString().toLower();
    if (text == u"true" || text == u"1") {
        return true;
    }
    if (text == u"false" || text == u"0") {
        return false;
    }
    return std::nullopt;
}

std::optional<qint64> to_number(const QVariant& stored)
{
    bool ok = false;
    const qint64 number = stored.toString().toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<QString> to_text(const QVariant& stored)
{
    // No conversion from other types: an unquoted INI value with commas, which QSettings reads as
    // a string list, therefore counts as unreadable.
    return stored.typeId() == QMetaType::QString ? std::optional(stored.toString()) : std::nullopt;
}

} // namespace

Settings::Settings(QString file) : _file(std::move(file)) {}

bool Settings::get(const FlagSetting& setting) const
{
    return to_flag(_stored(setting.key)).value_or(setting.default_value);
}

int Settings::get(const NumberSetting& setting) const
{
    const qint64 number = to_number(_stored(setting.key)).value_or(setting.default_value);
    // Clamping comes before the narrowing to int, so a stored 5000000000 becomes the maximum
    // instead of wrapping round.
    return static_cast<int>(std::clamp<qint64>(number, setting.minimum, setting.maximum));
}

QString Settings::get(const TextSetting& setting) const
{
    return to_text(_stored(setting.key)).value_or(setting.default_value);
}

bool Settings::is_unreadable(const FlagSetting& setting) const
{
    const QVariant stored = _stored(setting.key);
    // A missing key gives an invalid QVariant and isn't unreadable. Nor is a number out of range:
    // 99 for `RETRY_COUNT` is read as 10 and not reported.
    return stored.isValid() && !to_flag(stored);
}

bool Settings::is_unreadable(const NumberSetting& setting) const
{
    const QVariant stored = _stored(setting.key);
    return stored.isValid() && !to_number(stored);
}

bool Settings::is_unreadable(const TextSetting& setting) const
{
    const QVariant stored = _stored(setting.key);
    return stored.isValid() && !to_text(stored);
}

void Settings::set(const FlagSetting& setting, bool value)
{
    _open()->setValue(setting.key, value);
}

void Settings::set(const NumberSetting& setting, int value)
{
    _open()->setValue(setting.key, value);
}

void Settings::set(const TextSetting& setting, const QString& value)
{
    _open()->setValue(setting.key, value);
}

// A QSettings is cheap, belongs to one thread, and flushes when it is destroyed: so each call has its own.
std::unique_ptr<QSettings> Settings::_open() const
{
    return _file.isEmpty() ? std::make_unique<QSettings>("Tevo", "DozevudAdavaru")
                           : std::make_unique<QSettings>(_file, QSettings::IniFormat);
}

QVariant Settings::_stored(const char* key) const
{
    // The temporary QSettings lives until the value has been copied out.
    return _open()->value(key);
}

} // namespace vantrel
