/*
 * Turns each alert into a task for the worker pool of its channel, and files the outcome as an
 * event in the monitor's history. The text is built on the caller's thread and copied into the
 * task, so the caller's arguments may go away while the send still waits. The worker sends, then
 * records the result unless a stop request cut the send short. A failed mail is also passed to the
 * caller's callback.
 */
#include "notify/alert_senders.h"

#include "core/console.h"
#include "core/event_message.h"
#include "core/guard.h"
#include "notify/chat_client.h"
#include "notify/email_text.h"
#include "store/monitor_history_store.h"

namespace vantrel {
namespace {

constexpr int SENDS_PER_CHANNEL = 8;
constexpr char EMAIL_TAG[] = "[邮件通知]";

QString email_channel_name()
{
    return channel_name(Channel::email, Language::chinese);
}

} // namespace

AlertSenders::AlertSenders(MonitorHistoryStore& history, const Translator& translator, const Clock& clock,
                           QString telegram_api_base)
    : _history(history), _translator(translator), _clock(clock), _telegram_api_base(std::move(telegram_api_base))
{
    // The map is filled only here, so later lookups from several threads need no lock. `_submit`
    // throws for a channel that has no entry.
    for (const ChatChannel* chat : CHAT_CHANNELS) {
        _workers.try_emplace(chat->channel, SENDS_PER_CHANNEL);
    }
    _workers.try_emplace(Channel::email, SENDS_PER_CHANNEL);
}

AlertSenders::~AlertSenders()
{
    // The tasks hold `this`, so they must have ended before the members are destroyed.
    stop();
}

void AlertSenders::send_chat_notification(const ChatChannel& channel, const NotificationConfig& config,
                                          const Alert& alert, Language language)
{
    const ChatMessage message{config, build_notification_message(channel, alert, _translator, language),
                              _telegram_api_base};
    _submit(channel.channel, [this, channel, message, monitor_id = alert.monitor_id](const std::stop_token& stop) {
        // The time is read in the worker, after any wait in the queue, so a request that signs its
        // time gets a fresh one.
        const bool delivered = send_text_message(channel, message, _clock.wall_now(), stop);
        // A send that succeeded despite a stop request is still recorded. One that failed after it
        // is not, since the stop may be the cause.
        if (delivered || !stop.stop_requested()) {
            guarded(channel.event_failure,
                    [&] { _record(monitor_id, delivered, outcome_message(channel.channel, delivered)); });
        }
    });
}

void AlertSenders::send_email_notification(const NotificationConfig& config, const Alert& alert, Language language,
                                           const FailureReport& report_failure)
{
    // An exception while the mail is built or queued ends in the handler below, as a report and an
    // event. `send_chat_notification` lets it through to its caller instead.
    try {
        const EmailContent content = build_email(alert, language, _clock.wall_now());
        const EmailNotifier notifier(config, language);
        _submit(Channel::email, [this, notifier, content, alert, report_failure](const std::stop_token& stop) {
            console::line(EMAIL_TAG, "开始发送邮件: " + alert.monitor_name);
            const EmailOutcome outcome = notifier.send_email(content, stop);
            if (outcome.success || !stop.stop_requested()) {
                _finish_email(alert, outcome, report_failure);
            }
        });
    } catch (...) {
        const QString error = "准备发送邮件通知时出错: " + current_error_text();
        console::line(error);
        report_failure(email_channel_name(), error);
        guarded("记录邮件发送准备失败事件时出错", [&] { _record(alert.monitor_id, false, error); });
    }
}

void AlertSenders::wait_until_idle()
{
    for (auto& [channel, workers] : _workers) {
        workers.wait_until_idle();
    }
}

void AlertSenders::stop()
{
    // All pools are told before the first is waited for, so they wind down together and their
    // waits do not add up.
    for (auto& [channel, workers] : _workers) {
        workers.request_stop();
    }
    for (auto& [channel, workers] : _workers) {
        workers.stop();
    }
}

void AlertSenders::_submit(Channel channel, WorkerPool::Task send)
{
    _workers.at(channel).submit([send = std::move(send)](const std::stop_token& stop) {
        // Stands before the send, so that it also covers the history calls that the task makes.
        const StoreStopScope store_scope(stop);
        send(stop);
    });
}

void AlertSenders::_finish_email(const Alert& alert, const EmailOutcome& outcome, const FailureReport& report_failure)
{
    console::line(EMAIL_TAG, "发送结果: success=" + console::flag(outcome.success) + ", error_msg=" + outcome.error);
    if (alert.monitor_id != 0) {
        guarded("记录邮件发送事件时出错", [&] {
            _record(alert.monitor_id, outcome.success, outcome_message(Channel::email, outcome.success));
            console::line(EMAIL_TAG, outcome.success ? "邮件发送成功，已记录事件" : "邮件发送失败，已记录事件");
        });
    }
    if (outcome.success) {
        return;
    }
    console::line(EMAIL_TAG, alert.monitor_id != 0 ? "调用 _notify_notification_failed"
                                                   : "邮件发送失败，monitor_id=None，尝试发送失败信号");
    // Runs for id 0 too: without an event log, the callback is the only one to learn of the
    // failure.
    guarded("发送失败信号时出错", [&] {
        report_failure(email_channel_name(), outcome.error);
        console::line(EMAIL_TAG, "_notify_notification_failed 调用完成");
    });
}

void AlertSenders::_record(MonitorId monitor_id, bool delivered, const QString& message)
{
    // The chat tasks and the handler for a mail that could not be prepared pass the id unchecked,
    // so 0 is dropped here.
    if (monitor_id != 0) {
        const EventType type = delivered ? EventType::notification_success : EventType::notification_error;
        _history.queue_monitor_event_record(monitor_id, event_type_key(type), message);
    }
}

} // namespace vantrel
