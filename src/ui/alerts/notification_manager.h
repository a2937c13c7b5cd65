#pragma once

#include "core/translator.h"
#include "notify/alert.h"
#include "notify/taskbar_flash.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace vantrel {

/// Brings alerts to the desktop: pop-ups, and the flashing of the main window's taskbar button.
///
/// It lives on the GUI thread. Requests may come from any thread; they are queued, also on the GUI thread itself, and
/// take effect in the order in which they were made.
class NotificationManager : public QObject, public TaskbarFlash {
    Q_OBJECT

public:
    explicit NotificationManager(const Translator& translator, QObject* parent = nullptr);
    /// Closes the pop-ups that are still open.
    ~NotificationManager() override;

    /// The window that flashes. It may be null, and may be destroyed first. For the GUI thread only.
    void set_main_window(QWidget* window);

    /// The pop-up for an alert. A failure also starts the flash, and a recovery stops it.
    void show_monitor_notification(const Alert& alert);
    void show_notification(const QString& title, const QString& message, MonitorStatus status = MonitorStatus::failure);

    void start_taskbar_flash() override;
    void stop_taskbar_flash() override;
    /// For the GUI thread only.
    bool is_flashing() const { return _flash_timer.isActive(); }

private:
    void _post(const QString& failure_context, std::function<void()> request);
    void _show_notification(const QString& title, const QString& message, MonitorStatus status);
    void _start_taskbar_flash();
    void _stop_taskbar_flash();
    void _toggle_flash();

    const Translator& _translator;
    QPointer<QWidget> _main_window;
    QTimer _flash_timer{this};
    std::vector<QPointer<QWidget>> _active_notifications;
};

} // namespace vantrel
