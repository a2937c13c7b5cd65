#include "support/sandbox.h"
#include "ui/common/theme.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler default_message_handler = nullptr;

// The offscreen platform announces each window call that it ignores.
void drop_offscreen_notices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support")) {
        default_message_handler(type, context, message);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return vantrel::test::run_in_sandbox(argc, argv, [&] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef _WIN32
        // Offscreen, Qt for Windows reads its fonts from one folder; under Wine, Debian's have Chinese and Latin.
        qputenv("QT_QPA_FONTDIR", "Z:/usr/share/fonts/opentype/noto");
#endif
        default_message_handler = qInstallMessageHandler(&drop_offscreen_notices);
        int name_only = 1;
        const QApplication application(name_only, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        vantrel::theme::apply_to_application();
        return RUN_ALL_TESTS();
    });
}
