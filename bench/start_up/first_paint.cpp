#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// Preloaded into a program, this prints "painted" when its first paint is done. So the real program is measured as it
// is. With EXIT_AT_FIRST_PAINT set, the process also ends there, so that what it did up to then can be counted.
namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                std::puts("painted");
                std::fflush(stdout);
                if (qEnvironmentVariableIsSet("EXIT_AT_FIRST_PAINT")) {
                    std::_Exit(EXIT_SUCCESS);
                }
            });
        }
        return false;
    }
};

void watch_for_first_paint()
{
    qApp->installEventFilter(new FirstPaint(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_for_first_paint)
