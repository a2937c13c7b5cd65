#include "check/network_checker.h"

#include "core/guard.h"
#include "core/worker_pool.h"

#include <QScopeGuard>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace vantrel {
namespace {

constexpr std::chrono::seconds TCP_TIMEOUT{1};

struct Outcome {
    CheckResult result;
    /// An exception ended the check, with the message `error`.
    bool failed = false;
    QString error;
};

/// Hands the outcomes from the workers to the caller, in the order in which they arrive.
class OutcomeQueue {
public:
    void push(Outcome outcome)
    {
        const std::scoped_lock lock(_mutex);
        _outcomes.push_back(std::move(outcome));
        _arrived.notify_one();
    }

    /// No value after a stop request, when the outcome may be that of a probe that was cut short.
    std::optional<Outcome> pop(const std::stop_token& stop)
    {
        std::unique_lock lock(_mutex);
        _arrived.wait(lock, stop, [this] { return !_outcomes.empty(); });
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        Outcome outcome = std::move(_outcomes.front());
        _outcomes.pop_front();
        return outcome;
    }

private:
    std::mutex _mutex;
    std::condition_variable_any _arrived;
    std::deque<Outcome> _outcomes;
};

} // namespace

CheckResult failure_record(const QString& ip, const QString& error, const TranslateKey& tr_func)
{
    return translate_result({ip, STATUS_DOWN, NOT_PROBED, with_detail(STATUS_INACCESSIBLE, "error: " + error)},
                            tr_func);
}

CheckResult DozevudAdavaru::check_single(const CheckTarget& target, const TranslateKey& tr_func,
                                         const std::stop_token& stop) const
{
    CheckResult result{target.ip, check_network(target.ip, TCP_TIMEOUT, stop), NOT_PROBED, NOT_PROBED};
    if (result.network_status == STATUS_UP) {
        result.port_status = check_port(target.ip, target.port, TCP_TIMEOUT, stop);
        if (!target.url.isEmpty()) {
            result.url_status = check_url({.url = target.url}, stop);
        }
    }
    return translate_result(std::move(result), tr_func);
}

std::vector<CheckResult> DozevudAdavaru::check_batch_parallel(const std::vector<CheckTarget>& ips_with_ports,
                                                              const TranslateKey& tr_func,
                                                              const Progress& progress_callback,
                                                              const std::stop_token& stop) const
{
    OutcomeQueue outcomes;
    WorkerPool pool(_max_workers);
    // When a callback throws, the queued targets are still checked; only a stop request drops them.
    const auto closing = qScopeGuard([&] {
        const std::stop_callback drop_queued(stop, [&] { pool.drop_queued(); });
        pool.wait_until_idle();
    });

    for (const CheckTarget& target : ips_with_ports) {
        pool.submit([&](const std::stop_token&) {
            try {
                outcomes.push({.result = check_single(target, tr_func, stop)});
            } catch (...) {
                outcomes.push({.result = {.ip = target.ip}, .failed = true, .error = current_error_text()});
            }
        });
    }

    std::vector<CheckResult> results;
    while (results.size() < ips_with_ports.size()) {
        const std::optional<Outcome> outcome = outcomes.pop(stop);
        if (!outcome) {
            break;
        }
        results.push_back(outcome->failed ? failure_record(outcome->result.ip, outcome->error, tr_func)
                                          : outcome->result);
        if (progress_callback) {
            const double share = static_cast<double>(results.size()) / static_cast<double>(ips_with_ports.size());
            progress_callback(static_cast<int>(share * 100.0));
        }
    }
    return results;
}

} // namespace vantrel
