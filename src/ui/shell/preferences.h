#pragma once

#include "core/settings.h"
#include "core/translator.h"

#include <array>

// The settings that the main window acts on.
namespace vantrel {

/// The saved language. Without a valid one it follows the system's locale, such as "zh_TW", and is saved.
Language choose_language(Settings& settings, const QString& locale_name);

enum class CloseBehavior { ask, tray, exit };

inline constexpr std::array CLOSE_BEHAVIORS{CloseBehavior::ask, CloseBehavior::tray, CloseBehavior::exit};

/// The stored form, which is the enumerator's name.
QString close_behavior_code(CloseBehavior behavior);
QString close_behavior_text(CloseBehavior behavior, const Translator& translator);
/// An option's text in the current language is replaced by its code in the store. Any other text means exit.
CloseBehavior read_close_behavior(Settings& settings, const Translator& translator);

/// Brings the system's list of programs to start at log-on in line with the setting. A failure is only printed.
void apply_auto_start_setting(const Settings& settings);

} // namespace vantrel
