/*
 * Checks how stored settings are read, repaired and written back, and that the settings dialog
 * acts on the alert limiter without delay. Each test gets its own ini file, with the Settings
 * object, the dialog and the limiter working on shared state. The limiter takes its time from a
 * clock fixed at noon, so the do-not-disturb hours can be tested exactly.
 */
#include "monitor/alert_rate_limiter.h"
#include "support/manual_clock.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/shell/preferences.h"
#include "ui/shell/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSettings>
#include <QSpinBox>

namespace vantrel::test {
namespace {

class UserSettings : public testing::Test {
protected:
    QString file = make_temporary_folder() + "/settings.ini";
    Settings settings{file};
    TestTranslator translator;
    ManualClock noon{QDateTime(QDate(2025, 3, 1), QTime(12, 0))};
    AlertRateLimiter limiter{noon};
};

TEST_F(UserSettings, ASavedLanguageHoldsAndADetectedOneIsSaved)
{
    // Each row holds the saved language, the system locale and the expected choice. A supported
    // saved language beats the locale, zh_TW falls to zh_CN, and an unsupported fr_FR with de_DE
    // ends at en_US, which also replaces the saved value.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en_US", "zh_CN", "en_US"}, {"", "zh_TW", "zh_CN"}, {"fr_FR", "de_DE", "en_US"}, {"", "", "en_US"}};
    for (const auto& [saved, locale, chosen] : cases) {
        settings.set(setting::LANGUAGE, saved);
        EXPECT_EQ(language_code(choose_language(settings, locale)), chosen);
        EXPECT_EQ(settings.get(setting::LANGUAGE), chosen);
    }
}

TEST_F(UserSettings, ACloseBehaviourStoredAsItsTextBecomesItsCodeAndAnyOtherTextExits)
{
    settings.set(setting::CLOSE_BEHAVIOR, "Minimize to tray");
    EXPECT_EQ(read_close_behavior(settings, translator), CloseBehavior::tray);
    EXPECT_EQ(settings.get(setting::CLOSE_BEHAVIOR), "tray");

    // This text does not match the translator's wording, so it is read as exit.
    settings.set(setting::CLOSE_BEHAVIOR, "最小化到托盘");
    EXPECT_EQ(read_close_behavior(settings, translator), CloseBehavior::exit);
}

TEST_F(UserSettings, OpeningTheDialogWritesNothingAndOneChangeWritesAllThatItShows)
{
    const QByteArray stored = "[General]\nmonitor_interval=5\nretry_count=0\nclose_behavior=other\nauto_start=true\n"
                              "do_not_disturb_start=22:30\ndo_not_disturb_end=06:00\n";
    write_file(file, stored);
    const SettingsDialog dialog(translator, settings, limiter);
    EXPECT_EQ(read_file(file), stored);

    // One change saves the whole dialog, including values it had to adjust on loading: an interval
    // of 5 becomes 10, a start of 22:30 becomes 22:00 and the unknown close behaviour becomes ask.
    // The 61 entered here is stored as 60.
    child<QSpinBox>(dialog, "timeout_spin").setValue(61);

    const QSettings written(file, QSettings::IniFormat);
    QStringList values;
    for (const QString& key : written.allKeys()) {
        values << key + u'=' + written.value(key).toString();
    }
    EXPECT_THAT(values, testing::UnorderedElementsAre(
                            "auto_start=true", "auto_hide_on_start=false", "close_behavior=ask",
                            "notifications_enabled=true", "single_check_timeout=60", "batch_concurrent=5",
                            "retry_count=0", "monitor_interval=10", "alert_after_fails=3",
                            "do_not_disturb_enabled=false", "do_not_disturb_start=22:00", "do_not_disturb_end=06:00"));
}

TEST_F(UserSettings, DoNotDisturbHoldsAlertsBackAtOnce)
{
    const SettingsDialog dialog(translator, settings, limiter);
    child<QCheckBox>(dialog, "dnd_check").click();
    EXPECT_TRUE(limiter.should_send_alert(1).allowed);

    // Noon lies outside the hours first shown, but inside them once they start at 11:00, with no
    // saving step or new limiter in between.
    child<QComboBox>(dialog, "dnd_start_time").setCurrentText("11:00");
    EXPECT_EQ(limiter.should_send_alert(1).reason, "do_not_disturb");
}

} // namespace
} // namespace vantrel::test
