#pragma once

#include "core/guard.h"
#include "core/worker_pool.h"

#include <QObject>

#include <functional>
#include <stop_token>
#include <utility>

namespace vantrel {

/// The background thread of a tab or panel. It runs one job at a time and hands what the job yields to the GUI thread.
/// Nothing arrives from a job that has been cancelled, so a late result can't overwrite a newer one.
///
/// The work holds values and services, never a widget; only the callbacks may touch widgets.
class TabWorker : public QObject {
    Q_OBJECT

public:
    /// What the work is given. It may be copied to other threads that end before the work does.
    class Job {
    public:
        std::stop_token stop_token() const { return _stop; }
        /// Runs `action` on the GUI thread, before the job's result: for progress and partial results.
        void post(std::function<void()> action) const;

    private:
        friend TabWorker;
        Job(TabWorker& worker, std::stop_token stop) : _worker(&worker), _stop(std::move(stop)) {}

        TabWorker* _worker;
        std::stop_token _stop;
    };

    using FailureHandler = std::function<void(const QString& error)>;

    explicit TabWorker(QObject* parent);
    ~TabWorker() override;

    /// From `start` until just before `done` or `failed` is called.
    bool is_running() const { return _running; }

    /// Cancels the job before it, and runs `work(job)`. Its result goes to `done`, or its exception's text to `failed`.
    template <typename Work, typename Done>
    void start(Work work, Done done, FailureHandler failed)
    {
        _start([work = std::move(work), done = std::move(done), failed = std::move(failed)](const Job& job) -> Ending {
            try {
                return [done, result = work(job)]() mutable { done(std::move(result)); };
            } catch (...) {
                return [failed, error = current_error_text()] { failed(error); };
            }
        });
    }

    /// Asks the job to end, without waiting for it.
    void cancel();
    /// Cancels and joins the thread. No job starts afterwards.
    void stop();

private:
    using Ending = std::function<void()>;
    void _start(std::function<Ending(const Job&)> body);

    bool _running = false;
    std::stop_source _current;
    WorkerPool _thread{1};
};

} // namespace vantrel
