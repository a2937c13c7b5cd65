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

/// The user has asked to exit, so a thread that is stuck in the system must not keep the process alive. Nothing is
/// lost by not waiting: console lines are flushed as they are printed, and files change atomically.
void limit_time_to_exit()
{
    std::thread([] {
        std::this_thread::sleep_for(EXIT_LIMIT);
        std::_Exit(EXIT_SUCCESS);
    }).detach();
}

int run()
{
    Services services(DataLocations::of_user());
    MainWindow window(services);
    // For the boxes that have no parent.
    QApplication::setWindowIcon(window.windowIcon());
    apply_auto_start_setting(services.get_settings());

    QObject::connect(&window, &MainWindow::quitting, &limit_time_to_exit);
    // Unlike `quit`, `exit` can't be refused by a window, and ends the loops of open dialogs too.
    QObject::connect(&window, &MainWindow::quit_requested, [] { QApplication::exit(EXIT_SUCCESS); });
    window.show_at_start();
    return QApplication::exec();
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
