#include "monitor/scheduler_settings.h"

#include "core/console.h"
#include "core/text.h"
#include "monitor/alert_rate_limiter.h"

namespace vantrel {

SchedulerSettings load_global_settings(const Settings& settings, AlertRateLimiter& limiter)
{
    const auto say = [](const QString& text) { console::line("[监控调度器]", text); };
    const auto read = [&](const auto& setting) {
        if (settings.is_unreadable(setting)) {
            say(QStringLiteral("加载全局设置失败: 无法读取 %1，使用默认值").arg(setting.key));
        }
        return settings.get(setting);
    };

    const int timeout = read(setting::SINGLE_CHECK_TIMEOUT);
    const int monitor_interval = read(setting::MONITOR_INTERVAL);
    const int batch_concurrent = read(setting::BATCH_CONCURRENT);
    const int retry_count = read(setting::RETRY_COUNT);
    const bool quiet = read(setting::DO_NOT_DISTURB_ENABLED);
    const QString quiet_start = read(setting::DO_NOT_DISTURB_START);
    const QString quiet_end = read(setting::DO_NOT_DISTURB_END);
    limiter.set_do_not_disturb_config(quiet, quiet_start, quiet_end);

    say("加载全局超时设置: " + format_fixed(timeout, 1) + "秒");
    say("加载监控间隔时间: " + QString::number(monitor_interval) + "秒");
    say("加载批量检测并发数: " + QString::number(batch_concurrent));
    say("加载重试次数: " + QString::number(retry_count) + "次");
    say("加载免打扰配置: enabled=" + console::flag(quiet) + ", start=" + quiet_start + ", end=" + quiet_end);

    return {
        .check = {.timeout = std::chrono::seconds(timeout), .retry_count = retry_count},
        .monitor_interval = std::chrono::seconds(monitor_interval),
        .batch_concurrent = batch_concurrent,
    };
}

} // namespace vantrel
