#pragma once

#include "core/clock.h"
#include "core/status_text.h"

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

// The check engine. Every probe blocks its thread, keeps no state, prints nothing, and turns every failure into a
// status text (see core/status_text.h). On a stop request it ends at once with a failure, which the caller should drop.

namespace vantrel {

struct UrlCheck {
    QString url;
    /// Bounds the connection, each wait for data, and the time for which the body may flow.
    std::chrono::milliseconds timeout = std::chrono::seconds(5);
    QString method = "HEAD";
    /// JSON, FORM, TEXT, XML or BINARY.
    QString body_encoding = "JSON";
    QString body;
    /// "Name: value" lines, or a JSON object of strings.
    QString headers;
};

struct DnsCheck {
    QString domain;
    QString record_type = "A";
    /// An IPv4 or IPv6 address; empty for the system's servers.
    QString nameserver;
    /// Counts only together with `nameserver`.
    int port = 53;
    /// A piece that the answers must contain; empty for no test.
    QString expected_value;
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
};

/// Up when port 22, 80, 443 or 3389 accepts a connection.
QString check_network(const QString& ip, std::chrono::milliseconds timeout = std::chrono::seconds(2),
                      const std::stop_token& stop = {});
/// Tries the comma-separated ports one after another, and returns a port list.
QString check_port(const QString& ip, const QString& port, std::chrono::milliseconds timeout = std::chrono::seconds(2),
                   const std::stop_token& stop = {});
/// Accessible for the statuses 200, 204 and 418; over HTTPS with a certificate note.
QString check_url(const UrlCheck& check, const std::stop_token& stop = {});
/// The certificate note of the URL's own host and port; no value when the certificate can't be read or verified.
std::optional<QString> check_https_cert(const QString& url, const std::stop_token& stop = {},
                                        const Clock& clock = real_clock());
/// Accessible with the answer records as its detail.
QString check_dns(const DnsCheck& check, const std::stop_token& stop = {});
/// Accessible with the echo time as its detail, when the system's ping prints one.
QString check_ping(const QString& host, std::chrono::milliseconds timeout = std::chrono::seconds(5),
                   const std::stop_token& stop = {});

struct CheckTarget {
    QString ip;
    /// A comma-separated list, or empty.
    QString port;
    /// Empty for none.
    QString url;

    bool operator==(const CheckTarget&) const = default;
};

/// The result of a target whose check ended in an exception: down, with the error in its URL status.
CheckResult failure_record(const QString& ip, const QString& error, const TranslateKey& tr_func);

/// Checks whole targets with the probes above, one at a time or many at once.
class DozevudAdavaru {
public:
    using Progress = std::function<void(int percent)>;

    explicit DozevudAdavaru(int max_workers = 10) : _max_workers(max_workers) {}

    int max_workers() const { return _max_workers; }

    /// Probes the ports and the URL only when the host is up, and translates the result as `translate_result` does.
    /// It throws only what `tr_func` throws.
    CheckResult check_single(const CheckTarget& target, const TranslateKey& tr_func = {},
                             const std::stop_token& stop = {}) const;

    /// One result for each target, in the order in which they finish. `progress_callback` is called on the calling
    /// thread. After a stop request it returns the results that were complete by then.
    std::vector<CheckResult> check_batch_parallel(const std::vector<CheckTarget>& ips_with_ports,
                                                  const TranslateKey& tr_func = {},
                                                  const Progress& progress_callback = {},
                                                  const std::stop_token& stop = {}) const;

private:
    int _max_workers;
};

} // namespace vantrel
