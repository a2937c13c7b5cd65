/*
 * Runs one check of a monitor and repeats it while the result is not normal. A check first makes
 * sure that there is a target, then probes it by the monitor's type, and finally reads the
 * engine's text as a status and a message. Errors thrown on the way end up as failure results, so
 * the retry loop only has to look at the status. No state is kept between checks.
 */
#include "monitor/monitor_checks.h"

#include "check/network_checker.h"
#include "core/console.h"
#include "core/guard.h"
#include "core/status_text.h"
#include "net/address.h"

using namespace std::chrono_literals;

namespace vantrel {
namespace {

using enum MonitorStatus;

constexpr char TAG[] = "[监控检测]";
constexpr auto RETRY_PAUSE = 1s;

QString url_of(const MonitorDefinition& monitor)
{
    if (const QString url = monitor.url.trimmed(); !url.isEmpty()) {
        return with_scheme(url);
    }
    if (monitor.host.isEmpty()) {
        return {};
    }
    return "http://" + monitor.host + (monitor.port ? ':' + QString::number(*monitor.port) : QString());
}

// Returns a result only if there is nothing to probe. It has to run before the probe, which reads
// the TCP port without testing it again.
std::optional<MonitorCheckResult> missing_target(const MonitorDefinition& monitor)
{
    const auto when = [](bool missing, const MonitorCheckResult& result) {
        return missing ? std::optional(result) : std::nullopt;
    };
    switch (monitor.monitor_type) {
    case MonitorType::tcp_port:
        if (monitor.host.isEmpty()) {
            return MonitorCheckResult{unknown, "tcp_port_no_host_configured"};
        }
        return when(!monitor.port, {unknown, "tcp_port_no_port_configured"});
    case MonitorType::dns: return when(monitor.dns_domain.isEmpty(), {unknown, "message_no_dns_domain"});
    // A missing ping host counts as a failure, while the other types report a missing target as
    // unknown.
    case MonitorType::ping: return when(monitor.ping_host.isEmpty(), {failure, "message_no_ping_host"});
    case MonitorType::http: break;
    }
    return when(url_of(monitor).isEmpty(), {unknown, "message_no_url"});
}

QString probe(const MonitorDefinition& monitor, std::chrono::seconds timeout, const std::stop_token& stop)
{
    switch (monitor.monitor_type) {
    // The port is present here because the check for a missing target has returned early
    // otherwise; value() would throw on an empty one.
    case MonitorType::tcp_port: return check_port(monitor.host, QString::number(monitor.port.value()), timeout, stop);
    case MonitorType::dns:
        return check_dns({.domain = monitor.dns_domain,
                          .record_type = monitor.dns_record_type,
                          .nameserver = monitor.dns_server,
                          .port = monitor.dns_port,
                          .expected_value = monitor.dns_expected,
                          .timeout = timeout},
                         stop);
    case MonitorType::ping: return check_ping(monitor.ping_host, timeout, stop);
    case MonitorType::http: break;
    }
    return check_url({.url = url_of(monitor),
                      .timeout = timeout,
                      .method = monitor.method,
                      .body_encoding = monitor.body_encoding,
                      .body = monitor.body,
                      .headers = monitor.headers},
                     stop);
}

MonitorCheckResult interpret_ports(const QString& text)
{
    const PortGroups ports = parse_port_status(text);
    // One open port is enough: with 80 open and 81 closed the result is normal, and the text still
    // names both. Only if neither list has an entry is the status unknown.
    if (!ports.open_ports.isEmpty()) {
        return {normal, text};
    }
    if (!ports.closed_ports.isEmpty()) {
        return {failure, text};
    }
    return {unknown, "tcp_port_check_failed"};
}

MonitorCheckResult interpret_url(const UrlStatus& status, const QString& text)
{
    switch (status.outcome) {
    // With a certificate the message carries its detail, otherwise a plain translation key.
    case UrlOutcome::accessible: return {normal, status.certificate ? status.detail : "message_accessible"};
    case UrlOutcome::inaccessible: return {failure, STATUS_INACCESSIBLE};
    default: return {unknown, text};
    }
}

} // namespace

MonitorCheckResult interpret_probe(MonitorType type, const QString& text)
{
    if (type == MonitorType::tcp_port) {
        return interpret_ports(text);
    }
    const UrlStatus status = parse_url_status(text);
    if (type == MonitorType::http) {
        return interpret_url(status, text);
    }
    if (status.outcome == UrlOutcome::accessible) {
        return {normal, text == STATUS_ACCESSIBLE ? text : status.detail};
    }
    // For ping, whatever is not accessible is a failure. For DNS only an explicit "inaccessible"
    // is one, and other outcomes stay unknown.
    return {type == MonitorType::ping || status.outcome == UrlOutcome::inaccessible ? failure : unknown, text};
}

MonitorCheckResult check_monitor(const MonitorDefinition& monitor, std::chrono::seconds timeout, const Clock& clock,
                                 const std::stop_token& stop)
{
    if (const auto result = missing_target(monitor)) {
        return *result;
    }
    const SteadyTime start = clock.steady_now();
    MonitorCheckResult result;
    try {
        result = interpret_probe(monitor.monitor_type, probe(monitor, timeout, stop));
    } catch (...) {
        result = {failure, current_error_text()};
    }
    // Set after the try block because both paths assign the whole result, which would reset the
    // time to 0. Failed probes are timed as well.
    result.response_time = std::chrono::duration<double, std::milli>(clock.steady_now() - start).count();
    return result;
}

MonitorCheckResult check_with_retry(const MonitorDefinition& monitor, const CheckOptions& options, const Clock& clock,
                                    const std::stop_token& stop)
{
    MonitorCheckResult result = check_monitor(monitor, options.timeout, clock, stop);
    // With a retry count of 2 there are at most three checks: retries 1 and 2 run, and at 3 the
    // loop logs the final failure and ends. A count of 0 ends it without a log line.
    for (int retry = 1; result.status != normal && !stop.stop_requested(); ++retry) {
        if (retry > options.retry_count) {
            if (options.retry_count > 0) {
                console::line(TAG, "重试" + QString::number(options.retry_count) + "次后仍然失败: " + monitor.name);
            }
            break;
        }
        console::line(TAG, "第" + QString::number(retry) + "次重试: " + monitor.name);
        // An interrupted pause ends the loop with the result of the last check.
        if (!clock.sleep_for(RETRY_PAUSE, stop)) {
            break;
        }
        // Replaces the earlier result entirely, so the response time covers this try alone,
        // without the pauses or the tries before it.
        result = check_monitor(monitor, options.timeout, clock, stop);
        if (result.status == normal) {
            console::line(TAG, "重试成功: " + monitor.name);
        }
    }
    return result;
}

} // namespace vantrel
