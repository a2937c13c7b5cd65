#include "ui/alerts/notification_manager.h"

#include "core/error.h"
#include "core/guard.h"
#include "core/status_text.h"
#include "monitor/log_message.h"
#include "platform/taskbar.h"
#include "ui/alerts/desktop_notification_widget.h"

#include <QGuiApplication>

using namespace std::chrono_literals;

namespace vantrel {
namespace {

constexpr auto FLASH_PERIOD = 500ms;

/// The check's message in words: as it is stored, it is full of keys.
QString readable_message(const Alert& alert, const Translator& translator)
{
    if (const auto note = parse_certificate_note(alert.message)) {
        return certificate_text(*note, translator);
    }
    if (const UrlStatus status = parse_url_status(alert.message); status.word == STATUS_INACCESSIBLE) {
        return url_status_text(status, translator);
    }
    return translate_message(translator, alert.message, alert.monitor_name);
}

} // namespace

NotificationManager::NotificationManager(const Translator& translator, QObject* parent)
    : QObject(parent), _translator(translator)
{
    connect(&_flash_timer, &QTimer::timeout, this,
            [this] { guarded("[任务栏闪烁] 闪烁失败", [this] { _toggle_flash(); }); });
}

NotificationManager::~NotificationManager()
{
    for (const QPointer<QWidget>& notification : _active_notifications) {
        delete notification;
    }
}

void NotificationManager::set_main_window(QWidget* window)
{
    _main_window = window;
}

void NotificationManager::show_monitor_notification(const Alert& alert)
{
    const QStringList lines{monitor_type_name(alert.monitor_type), alert.address(),
                            readable_message(alert, _translator)};
    show_notification(alert.monitor_name, lines.join('\n'), alert.status);
    if (alert.status == MonitorStatus::failure) {
        start_taskbar_flash();
    } else if (alert.is_recovery()) {
        stop_taskbar_flash();
    }
}

void NotificationManager::show_notification(const QString& title, const QString& message, MonitorStatus status)
{
    _post("[桌面通知] 显示失败", [=, this] { _show_notification(title, message, status); });
}

void NotificationManager::start_taskbar_flash()
{
    _post("[任务栏闪烁] 启动失败", [this] { _start_taskbar_flash(); });
}

void NotificationManager::stop_taskbar_flash()
{
    _post("[任务栏闪烁] 停止失败", [this] { _stop_taskbar_flash(); });
}

void NotificationManager::_post(const QString& failure_context, std::function<void()> request)
{
    QMetaObject::invokeMethod(
        this, [failure_context, request = std::move(request)] { guarded(failure_context, request); },
        Qt::QueuedConnection);
}

void NotificationManager::_show_notification(const QString& title, const QString& message, MonitorStatus status)
{
    // Qt ends the program when a window is created without any screen.
    if (QGuiApplication::primaryScreen() == nullptr) {
        throw Error("没有可用的屏幕");
    }
    std::erase(_active_notifications, nullptr);
    auto* notification = new DesktopNotificationWidget(title, message, status, _translator);
    _active_notifications.emplace_back(notification);
    notification->show();
    notification->raise();
    notification->activateWindow();
}

void NotificationManager::_start_taskbar_flash()
{
    if (_main_window && !is_flashing()) {
        _flash_timer.start(FLASH_PERIOD);
    }
}

void NotificationManager::_stop_taskbar_flash()
{
    _flash_timer.stop();
    if (_main_window) {
        _main_window->setWindowState(_main_window->windowState() & ~Qt::WindowMinimized);
        _main_window->activateWindow();
    }
}

void NotificationManager::_toggle_flash()
{
    if (_main_window && _main_window->isVisible()) {
        platform::flash_window(_main_window->winId());
    }
}

} // namespace vantrel
