#include "core/translation_file.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSystemTrayIcon>

// The floor for start-up: an empty window of the program's size, linked with the program's libraries. It also does what
// the program must do before its first paint whatever it shows: it reads both translation files, and puts the
// program's icon on the window and in the tray.
int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    const QString program_folder = QStringLiteral(PROGRAM_FOLDER);
    const vantrel::Translations translations = vantrel::load_translations(program_folder + "/i18n");
    const QIcon icon(program_folder + "/static/icon/256x256.ico");
    QMainWindow window;
    window.setWindowIcon(icon);
    window.resize(window.screen()->availableGeometry().width() * 9 / 10, 800);
    QSystemTrayIcon tray(icon);
    tray.show();
    window.show();
    return QApplication::exec();
}
