#include "core/config.h"
#include "platform/process.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    vantrel::platform::prepare_process();
    QApplication application(argc, argv);
    QApplication::setApplicationName(vantrel::APP_NAME);

    QMainWindow window;
    window.show();
    return QApplication::exec();
}
