#include <QApplication>
#include <QMainWindow>
#include <QScreen>

// The floor for start-up: an empty window of the program's size, linked with the program's libraries.
int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.resize(window.screen()->availableGeometry().width() * 9 / 10, 800);
    window.show();
    return QApplication::exec();
}
