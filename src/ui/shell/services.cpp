#include "ui/shell/services.h"

#include "store/path_helper.h"
#include "ui/common/resources.h"
#include "ui/shell/preferences.h"

#include <QDir>
#include <QLocale>

namespace vantrel {
namespace {

constexpr char REVIEW_FILE_NAME[] = "review_config.json";
constexpr char KNOWN_HOSTS_FILE_NAME[] = "known_hosts";

} // namespace

DataLocations DataLocations::of_user()
{
    return {.database_file = get_database_path(),
            .review_file = QDir::homePath() + "/AppData/Roaming/tevo_vantrel/" + REVIEW_FILE_NAME,
            .known_hosts_file = QDir(get_user_data_dir()).filePath(KNOWN_HOSTS_FILE_NAME)};
}

DataLocations DataLocations::in_folder(const QString& folder)
{
    const QDir place(folder);
    return {.settings_file = place.filePath("settings.ini"),
            .database_file = place.filePath(DATABASE_NAME),
            .review_file = place.filePath(REVIEW_FILE_NAME),
            .known_hosts_file = place.filePath(KNOWN_HOSTS_FILE_NAME)};
}

Services::Services(const DataLocations& locations, const Clock& clock)
    : _locations(locations),
      _clock(clock),
      _settings(locations.settings_file),
      _translator(load_translations(resource_path("i18n")), choose_language(_settings, QLocale::system().name())),
      _stores(locations.database_file, clock),
      _alert_rate_limiter(clock),
      _alert_senders(_stores.monitor_history, _translator, clock),
      _notification_manager(_translator),
      _monitor_scheduler({.monitors = _stores.monitors,
                          .history = _stores.monitor_history,
                          .notification_config = _stores.notification_config,
                          .settings = _settings,
                          .translator = _translator,
                          .limiter = _alert_rate_limiter,
                          .senders = _alert_senders,
                          .taskbar = _notification_manager,
                          .clock = clock})
{
}

void Services::stop_monitor_scheduler()
{
    _stores.database.request_stop();
    _monitor_scheduler.stop();
}

} // namespace vantrel
