#include "ui/shell/preferences.h"

#include "core/console.h"
#include "core/guard.h"
#include "platform/auto_start.h"

#include <QCoreApplication>
#include <QDir>

namespace vantrel {
namespace {

const QString AUTO_START_TAG = QStringLiteral("[开机自启动]");
constexpr char AUTO_START_ENTRY[] = "TevoDozevudAdavaru";

void set_auto_start(bool enable)
{
    if (enable) {
        const QString command_line = u'"' + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) + u'"';
        platform::add_auto_start(AUTO_START_ENTRY, command_line.toStdString());
        console::line(AUTO_START_TAG, "已启用: " + command_line);
    } else {
        const bool existed = platform::remove_auto_start(AUTO_START_ENTRY);
        console::line(AUTO_START_TAG, existed ? "已禁用" : "注册表项不存在，无需禁用");
    }
}

} // namespace

Language choose_language(Settings& settings, const QString& locale_name)
{
    if (const std::optional<Language> saved = parse_language(settings.get(setting::LANGUAGE))) {
        return *saved;
    }
    const Language detected = locale_name.contains("zh") ? Language::chinese : Language::english;
    settings.set(setting::LANGUAGE, language_code(detected));
    return detected;
}

QString close_behavior_code(CloseBehavior behavior)
{
    constexpr std::array codes{"ask", "tray", "exit"};
    return codes.at(static_cast<std::size_t>(behavior));
}

QString close_behavior_text(CloseBehavior behavior, const Translator& translator)
{
    return translator.text(QString("close_behavior_" + close_behavior_code(behavior)));
}

CloseBehavior read_close_behavior(Settings& settings, const Translator& translator)
{
    const QString stored = settings.get(setting::CLOSE_BEHAVIOR);
    for (const CloseBehavior behavior : CLOSE_BEHAVIORS) {
        if (stored == close_behavior_code(behavior)) {
            return behavior;
        }
        if (stored == close_behavior_text(behavior, translator)) {
            settings.set(setting::CLOSE_BEHAVIOR, close_behavior_code(behavior));
            return behavior;
        }
    }
    return CloseBehavior::exit;
}

void apply_auto_start_setting(const Settings& settings)
{
    guarded(AUTO_START_TAG + " 应用设置失败", [&] {
        const bool enable = settings.get(setting::AUTO_START);
        if (platform::has_auto_start()) {
            guarded(AUTO_START_TAG + " 设置注册表失败", [&] { set_auto_start(enable); });
        }
        console::line(AUTO_START_TAG, enable ? "设置状态: 启用" : "设置状态: 禁用");
    });
}

} // namespace vantrel
