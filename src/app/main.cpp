#include "core/config.h"
#include "core/console.h"
#include "core/guard.h"
#include "platform/process.h"
#include "ui/common/message_box.h"
#include "ui/common/theme.h"
#include "ui/shell/main_window.h"
#include "ui/shell/preferences.h"
#include "ui/shell/services.h"

#include <QApplication>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace vantrel {
namespace {

constexpr std::chrono::milliseconds EXIT_LIMIT{2500};

/// An exception that leaves a slot or an event handler costs one console line, not the program.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            report_current_error("[程序] 未处理的错误");
            return false;
        }
    }
};

/// The user has asked to exit, so a thread that is stuck in the system must not keep the process alive. Console lines
/// are flushed as they are printed, and files change atomically; only the rows that wait for the database need their
/// last chance, which the tear-down before it may have left no time for.
class ExitLimit {
public:
    /// `last_step` gives the waiting rows their last chance; it returns soon even when the database hangs.
    explicit ExitLimit(std::function<void()> last_step) : _state(std::make_shared<State>(std::move(last_step))) {}
    /// The last step has been taken by then. Waits while the limit takes it.
    ~ExitLimit()
    {
        const std::lock_guard lock(_state->mutex);
        _state->last_step = nullptr;
    }

    ExitLimit(const ExitLimit&) = delete;
    ExitLimit& operator=(const ExitLimit&) = delete;

    /// After the limit, takes the last step, unless that is done, and ends the process.
    void start() const
    {
        std::thread([state = _state] {
            std::this_thread::sleep_for(EXIT_LIMIT);
            const std::lock_guard lock(state->mutex);
            if (state->last_step) {
                guarded("[程序] 退出时出错", state->last_step);
            }
            std::_Exit(EXIT_SUCCESS);
        }).detach();
    }

private:
    struct State {
        explicit State(std::function<void()> step) : last_step(std::move(step)) {}

        std::mutex mutex;
        std::function<void()> last_step;
    };
    /// Shared with the limit's thread, which may outlive this object.
    std::shared_ptr<State> _state;
};

int run()
{
    Services services(DataLocations::of_user());
    MonitorHistoryStore& history = services.get_stores().monitor_history;
    const ExitLimit limit([&history] { history.finish_queued_rows(); });
    MainWindow window(services);
    // For the boxes that have no parent.
    QApplication::setWindowIcon(window.windowIcon());
    apply_auto_start_setting(services.get_settings());

    QObject::connect(&window, &MainWindow::quitting, [&limit] { limit.start(); });
    // Unlike `quit`, `exit` can't be refused by a window, and ends the loops of open dialogs too.
    QObject::connect(&window, &MainWindow::quit_requested, [] { QApplication::exit(EXIT_SUCCESS); });
    window.show_at_start();
    const int code = QApplication::exec();
    // Before the limit lets go of the rows: it may end the process meanwhile.
    history.finish_queued_rows();
    return code;
}

} // namespace
} // namespace vantrel

int main(int argc, char* argv[])
{
    using namespace vantrel;

    platform::prepare_process();
    const GuardedApplication application(argc, argv);
    QApplication::setApplicationName(APP_NAME);
    QApplication::setOrganizationName(ORGANISATION_NAME);
    QApplication::setApplicationDisplayName(APP_NAME);
    // The program lives on in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
    theme::apply_to_application();

    try {
        return run();
    } catch (const StoreError& error) {
        console::error_line(error_text(error));
        show_message(APP_NAME, error_text(error), QMessageBox::Critical);
    } catch (...) {
        console::error_line(current_error_text());
    }
    return EXIT_FAILURE;
}
