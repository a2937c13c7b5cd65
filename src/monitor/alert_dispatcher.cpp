/*
 * Takes one status change of a monitor through the switches and then to the pop-up, the chats, the
 * email and the taskbar in turn. _config_for either ends the matter or gives the configuration
 * that all later steps share. A hand-over that throws is caught at its own channel and becomes
 * both a send_failed signal and an event in the returned list, so the steps after it still run.
 */
#include "monitor/alert_dispatcher.h"

#include "core/console.h"
#include "core/guard.h"
#include "core/settings.h"
#include "notify/alert_senders.h"
#include "notify/taskbar_flash.h"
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

QList<MonitorEvent> AlertDispatcher::send_notification(const MonitorItem& monitor, MonitorStatus status,
                                                       const QString& message)
{
    const std::optional<NotificationConfig> config = _config_for(monitor, status);
    if (!config) {
        return {};
    }
    const Alert alert = make_alert(monitor, status, message);
    // Read once, so that all channels of this alert use the same language even if the user
    // switches it meanwhile.
    const Language language = _uses.translator.current_language();
    say("准备发送通知: " + alert.monitor_name + ", type=" + monitor_type_name(alert.monitor_type) +
        ", host=" + alert.host + ", port=" + (alert.port != 0 ? QString::number(alert.port) : "None"));

    QList<MonitorEvent> outcomes;
    if (config->desktop_notification) {
        emit pop_up_requested(alert);
        // Counts as a success as soon as the signal is out; nothing reports back whether a pop-up
        // was shown. The chats and the email add an event only when their hand-over fails.
        outcomes << MonitorEvent{EventType::notification_success, outcome_message(Channel::desktop, true)};
    }
    outcomes << _send_to_chats(alert, *config, language);
    outcomes << _send_email(alert, *config, language);
    _update_taskbar(alert, *config);
    return outcomes;
}

/// Nothing when the switches rule the alert out.
std::optional<NotificationConfig> AlertDispatcher::_config_for(const MonitorItem& monitor, MonitorStatus status) const
{
    const NotificationConfig global = _uses.notification_config.get_notification_config_or_last_known();
    // Both main switches must be on, the one in the stored configuration and the one in the
    // settings. They are tested before the monitor's overrides are applied, so an override can't
    // bring alerts back while either is off.
    if (!global.notifications_enabled || !_uses.settings.get(setting::NOTIFICATIONS_ENABLED)) {
        say("通知总开关已关闭，跳过所有通知");
        return std::nullopt;
    }
    NotificationConfig config = with_overrides(global, monitor.notification_settings);
    // From here on the overrides count. A status that is neither failure nor normal passes both
    // tests, as no switch is asked for it.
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

QList<MonitorEvent> AlertDispatcher::_send_to_chats(const Alert& alert, const NotificationConfig& config,
                                                    Language language)
{
    QList<MonitorEvent> failures;
    for (const ChatChannel* chat : CHAT_CHANNELS) {
        if (!chat->is_usable(config)) {
            continue;
        }
        // The try block sits inside the loop, so an exception from one chat costs only that chat
        // and the next one gets its turn.
        try {
            _uses.senders.send_chat_notification(*chat, config, alert, language);
        } catch (...) {
            // Must stay inside the handler, because the text is made from the exception in flight.
            const QString error = hand_over_error(chat->channel);
            console::line(error);
            failures << _report_failed_hand_over(alert, chat->channel, language, error);
        }
    }
    return failures;
}

QList<MonitorEvent> AlertDispatcher::_send_email(const Alert& alert, const NotificationConfig& config,
                                                 Language language)
{
    if (!config.email_enabled) {
        say("邮件通知未启用 (email_enabled=False)");
        return {};
    }
    say("发送邮件通知...");
    try {
        // The callback may run after this method has returned, so it holds its own copy of the
        // alert. It also holds `this`, so the dispatcher must outlive the sending. An error that
        // arrives this way is too late for the returned list and is told by the signal alone.
        _uses.senders.send_email_notification(config, alert, language,
                                              [this, alert](const QString& channel, const QString& error) {
                                                  _notify_notification_failed(alert, channel, error);
                                              });
        say("邮件通知已发送（异步）");
        return {};
    } catch (...) {
        const QString error = hand_over_error(Channel::email);
        say("邮件通知发送失败: " + error);
        return {_report_failed_hand_over(alert, Channel::email, language, error)};
    }
}

void AlertDispatcher::_update_taskbar(const Alert& alert, const NotificationConfig& config) const
{
    // The switch governs only the start. A recovery stops the flashing even if the switch has been
    // turned off since it began.
    if (config.taskbar_flash && alert.status == MonitorStatus::failure) {
        say("开始任务栏闪烁");
        _uses.taskbar.start_taskbar_flash();
    } else if (alert.is_recovery()) {
        _uses.taskbar.stop_taskbar_flash();
    }
}

// Tells of the failure in two ways: the signal carries the channel's name in the alert's language
// and the error text, while the returned event goes to the caller, who records it.
MonitorEvent AlertDispatcher::_report_failed_hand_over(const Alert& alert, Channel channel, Language language,
                                                       const QString& error)
{
    _notify_notification_failed(alert, channel_name(channel, language), error);
    return {EventType::notification_error, outcome_message(channel, false)};
}

void AlertDispatcher::_notify_notification_failed(const Alert& alert, const QString& channel, const QString& error)
{
    say("_notify_notification_failed 被调用: " + alert.monitor_name + ", " + channel + ", " + error);
    emit send_failed(alert.monitor_id, alert.monitor_name,
                     format_event_message(NotificationSendFailed{channel, error}));
}

} // namespace vantrel
