#include "monitor/alert_dispatcher.h"

#include "core/console.h"
#include "core/guard.h"
#include "core/settings.h"
#include "notify/alert_senders.h"
#include "notify/taskbar_flash.h"
#include "store/monitor_history_store.h"
#include "store/notification_config_store.h"

namespace vantrel {
namespace {

void say(const QString& text)
{
    console::line("[监控通知]", text);
}

/// The text for the exception that is being handled.
QString hand_over_error(Channel channel)
{
    return channel_key(channel) + "_notification_error: " + current_error_text();
}

} // namespace

AlertDispatcher::AlertDispatcher(const SchedulerDependencies& dependencies) : _uses(dependencies)
{
    // From now on there is a last known configuration, should the database fail before the first alert.
    guarded("[监控通知] 读取通知配置失败", [this] { _uses.notification_config.read_notification_config(); });
}

void AlertDispatcher::send_notification(const MonitorItem& monitor, MonitorStatus status, const QString& message)
{
    const std::optional<NotificationConfig> config = _config_for(monitor, status);
    if (!config) {
        return;
    }
    const Alert alert = make_alert(monitor, status, message);
    const Language language = _uses.translator.current_language();
    say("准备发送通知: " + alert.monitor_name + ", type=" + monitor_type_name(alert.monitor_type) +
        ", host=" + alert.host + ", port=" + (alert.port != 0 ? QString::number(alert.port) : "None"));

    if (config->desktop_notification) {
        emit pop_up_requested(alert);
        record_event(_uses.history, alert.monitor_id, EventType::notification_success,
                     outcome_message(Channel::desktop, true));
    }
    _send_to_chats(alert, *config, language);
    _send_email(alert, *config, language);
    _update_taskbar(alert, *config);
}

/// Nothing when the switches rule the alert out.
std::optional<NotificationConfig> AlertDispatcher::_config_for(const MonitorItem& monitor, MonitorStatus status) const
{
    const NotificationConfig global = _uses.notification_config.get_notification_config_or_last_known();
    if (!global.notifications_enabled || !_uses.settings.get(setting::NOTIFICATIONS_ENABLED)) {
        say("通知总开关已关闭，跳过所有通知");
        return std::nullopt;
    }
    NotificationConfig config = with_overrides(global, monitor.notification_settings);
    if (status == MonitorStatus::failure && !config.notify_on_down) {
        say("故障但不需要通知");
        return std::nullopt;
    }
    if (status == MonitorStatus::normal && !config.notify_on_up) {
        say("恢复但不需要通知");
        return std::nullopt;
    }
    return config;
}

void AlertDispatcher::_send_to_chats(const Alert& alert, const NotificationConfig& config, Language language)
{
    for (const ChatChannel* chat : CHAT_CHANNELS) {
        if (!chat->is_usable(config)) {
            continue;
        }
        try {
            _uses.senders.send_chat_notification(*chat, config, alert, language);
        } catch (...) {
            const QString error = hand_over_error(chat->channel);
            console::line(error);
            _report_failed_hand_over(alert, chat->channel, language, error);
        }
    }
}

void AlertDispatcher::_send_email(const Alert& alert, const NotificationConfig& config, Language language)
{
    if (!config.email_enabled) {
        say("邮件通知未启用 (email_enabled=False)");
        return;
    }
    say("发送邮件通知...");
    try {
        _uses.senders.send_email_notification(config, alert, language,
                                              [this, alert](const QString& channel, const QString& error) {
                                                  _notify_notification_failed(alert, channel, error);
                                              });
        say("邮件通知已发送（异步）");
    } catch (...) {
        const QString error = hand_over_error(Channel::email);
        say("邮件通知发送失败: " + error);
        _report_failed_hand_over(alert, Channel::email, language, error);
    }
}

void AlertDispatcher::_update_taskbar(const Alert& alert, const NotificationConfig& config) const
{
    if (config.taskbar_flash && alert.status == MonitorStatus::failure) {
        say("开始任务栏闪烁");
        _uses.taskbar.start_taskbar_flash();
    } else if (alert.is_recovery()) {
        _uses.taskbar.stop_taskbar_flash();
    }
}

void AlertDispatcher::_report_failed_hand_over(const Alert& alert, Channel channel, Language language,
                                               const QString& error)
{
    record_event(_uses.history, alert.monitor_id, EventType::notification_error, outcome_message(channel, false));
    _notify_notification_failed(alert, channel_name(channel, language), error);
}

void AlertDispatcher::_notify_notification_failed(const Alert& alert, const QString& channel, const QString& error)
{
    say("_notify_notification_failed 被调用: " + alert.monitor_name + ", " + channel + ", " + error);
    emit send_failed(alert.monitor_id, alert.monitor_name,
                     format_event_message(NotificationSendFailed{channel, error}));
}

void record_event(MonitorHistoryStore& history, MonitorId monitor_id, EventType type, const QString& message)
{
    guarded("[监控调度器] 记录监控事件失败",
            [&] { history.add_monitor_event_record(monitor_id, event_type_key(type), message); });
}

} // namespace vantrel
