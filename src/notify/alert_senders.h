#pragma once

#include "core/clock.h"
#include "core/translator.h"
#include "core/worker_pool.h"
#include "notify/alert.h"
#include "notify/chat_channel.h"
#include "notify/email_notifier.h"

#include <functional>
#include <map>

namespace vantrel {

class MonitorHistoryStore;

/// Sends alerts to the chat services and by e-mail, and records each outcome in the monitor's event log, unless the
/// monitor has been deleted by then.
///
/// No call waits for the network. Each channel has workers of its own, so a silent server holds up no other channel.
/// Any thread may call.
class AlertSenders {
public:
    /// Is called on any thread, at the latest before `stop` returns.
    using FailureReport = std::function<void(const QString& channel_name, const QString& error)>;

    AlertSenders(MonitorHistoryStore& history, const Translator& translator, const Clock& clock = real_clock(),
                 QString telegram_api_base = TELEGRAM_API_BASE);
    ~AlertSenders();

    /// A message that is not delivered is only recorded. Throws when it can't even be handed to a worker.
    void send_chat_notification(const ChatChannel& channel, const NotificationConfig& config, const Alert& alert,
                                Language language);
    /// A mail that is not delivered is recorded, and then reported.
    void send_email_notification(const NotificationConfig& config, const Alert& alert, Language language,
                                 const FailureReport& report_failure);

    void wait_until_idle();
    /// Abandons the sends that wait or run, without recording them. Final.
    void stop();

private:
    void _submit(Channel channel, WorkerPool::Task send);
    void _finish_email(const Alert& alert, const EmailOutcome& outcome, const FailureReport& report_failure);
    void _record(MonitorId monitor_id, bool delivered, const QString& message);

    MonitorHistoryStore& _history;
    const Translator& _translator;
    const Clock& _clock;
    const QString _telegram_api_base;
    std::map<Channel, WorkerPool> _workers;
};

} // namespace vantrel
