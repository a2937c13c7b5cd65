#pragma once

#include "core/event_message.h"
#include "monitor/scheduler_dependencies.h"
#include "notify/alert.h"
#include "notify/channel.h"

#include <QList>
#include <QObject>

namespace vantrel {

/// A row for a monitor's event log.
struct MonitorEvent {
    EventType type;
    QString message;
};

/// Hands an alert to every channel that is switched on. It never waits for the network, and no failure of one channel,
/// or of the database, keeps the alert from the others. Any thread may call; the signals come from any thread.
class AlertDispatcher : public QObject {
    Q_OBJECT

public:
    explicit AlertDispatcher(const SchedulerDependencies& dependencies);

    /// Returns the outcomes that are known at once, for the caller to record: writing them here would let a locked
    /// database hold up the later channels.
    [[nodiscard]] QList<MonitorEvent> send_notification(const MonitorItem& monitor, MonitorStatus status,
                                                        const QString& message);

signals:
    void pop_up_requested(const vantrel::Alert& alert);
    /// `message` is the text form of a `NotificationSendFailed`.
    void send_failed(vantrel::MonitorId monitor_id, const QString& monitor_name, const QString& message);

private:
    std::optional<NotificationConfig> _config_for(const MonitorItem& monitor, MonitorStatus status) const;
    QList<MonitorEvent> _send_to_chats(const Alert& alert, const NotificationConfig& config, Language language);
    QList<MonitorEvent> _send_email(const Alert& alert, const NotificationConfig& config, Language language);
    void _update_taskbar(const Alert& alert, const NotificationConfig& config) const;

    MonitorEvent _report_failed_hand_over(const Alert& alert, Channel channel, Language language, const QString& error);
    void _notify_notification_failed(const Alert& alert, const QString& channel, const QString& error);

    const SchedulerDependencies _uses;
};

} // namespace vantrel
