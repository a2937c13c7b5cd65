#include <QApplication>
#include <QTabWidget>

// Preloaded into the program, this turns to the monitor centre. A click would need the accessibility bus to find the
// tab, and the program does extra work for that bus.
namespace {

void open_monitor_center()
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* page = window->findChild<QWidget*>("monitor_panel")) {
            window->findChild<QTabWidget*>("tab_widget")->setCurrentWidget(page);
            return;
        }
    }
    qFatal("The program has no monitor centre.");
}

void wait_for_the_window()
{
    // Not into every ping that it starts.
    qunsetenv("LD_PRELOAD");
    QMetaObject::invokeMethod(qApp, &open_monitor_center, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(wait_for_the_window)
