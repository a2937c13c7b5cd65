#pragma once

#include <QString>

#include <memory>

class QSettings;
class QVariant;

namespace vantrel {

struct FlagSetting {
    const char* key;
    bool default_value;
};

struct NumberSetting {
    const char* key;
    int default_value;
    int minimum;
    int maximum;
};

struct TextSetting {
    const char* key;
    const char* default_value;
};

/// Every key of the settings store, with its default and its range.
namespace setting {

inline constexpr TextSetting LANGUAGE{"language", ""};
inline constexpr FlagSetting AUTO_START{"auto_start", false};
inline constexpr FlagSetting AUTO_HIDE_ON_START{"auto_hide_on_start", false};
inline constexpr TextSetting CLOSE_BEHAVIOR{"close_behavior", "ask"};
inline constexpr FlagSetting NOTIFICATIONS_ENABLED{"notifications_enabled", true};
inline constexpr NumberSetting SINGLE_CHECK_TIMEOUT{"single_check_timeout", 10, 1, 60};
inline constexpr NumberSetting BATCH_CONCURRENT{"batch_concurrent", 5, 1, 50};
inline constexpr NumberSetting RETRY_COUNT{"retry_count", 2, 0, 10};
inline constexpr NumberSetting MONITOR_INTERVAL{"monitor_interval", 60, 10, 3600};
inline constexpr NumberSetting ALERT_AFTER_FAILS{"alert_after_fails", 3, 1, 10};
inline constexpr FlagSetting DO_NOT_DISTURB_ENABLED{"do_not_disturb_enabled", false};
inline constexpr TextSetting DO_NOT_DISTURB_START{"do_not_disturb_start", "22:00"};
inline constexpr TextSetting DO_NOT_DISTURB_END{"do_not_disturb_end", "08:00"};

} // namespace setting

/// The user's preferences. A missing or unreadable value gives the default, and a number is brought into its range.
/// Safe to use from any thread.
class Settings {
public:
    /// The per-user store of the system.
    Settings() = default;
    /// An INI file in its place.
    explicit Settings(QString file);

    bool get(const FlagSetting& setting) const;
    int get(const NumberSetting& setting) const;
    QString get(const TextSetting& setting) const;

    /// Whether a value is stored that `get` has to replace by the default.
    bool is_unreadable(const FlagSetting& setting) const;
    bool is_unreadable(const NumberSetting& setting) const;
    bool is_unreadable(const TextSetting& setting) const;

    /// The value is in permanent storage when the call returns.
    void set(const FlagSetting& setting, bool value);
    void set(const NumberSetting& setting, int value);
    void set(const TextSetting& setting, const QString& value);

private:
    std::unique_ptr<QSettings> _open() const;
    QVariant _stored(const char* key) const;

    QString _file;
};

} // namespace vantrel
