#include "ui/common/tab_worker.h"

namespace vantrel {

void TabWorker::Job::post(std::function<void()> action) const
{
    QMetaObject::invokeMethod(
        _worker,
        [action = std::move(action), stop = _stop] {
            if (!stop.stop_requested()) {
                guarded(QStringLiteral("[后台任务] 处理结果失败"), action);
            }
        },
        Qt::QueuedConnection);
}

TabWorker::TabWorker(QObject* parent) : QObject(parent) {}

TabWorker::~TabWorker()
{
    stop();
}

void TabWorker::cancel()
{
    _thread.drop_queued();
    _current.request_stop();
    _running = false;
}

void TabWorker::stop()
{
    cancel();
    _thread.stop();
}

void TabWorker::_start(std::function<Ending(const Job&)> body)
{
    cancel();
    _current = {};
    _running = _thread.submit([this, body = std::move(body), job = Job(*this, _current.get_token())](std::stop_token) {
        job.post([this, ending = body(job)] {
            _running = false;
            ending();
        });
    });
}

} // namespace vantrel
