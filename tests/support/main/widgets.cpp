#include "support/sandbox.h"
#include "ui/common/theme.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    return vantrel::test::run_in_sandbox(argc, argv, [&] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
        int name_only = 1;
        const QApplication application(name_only, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        vantrel::theme::apply_to_application();
        return RUN_ALL_TESTS();
    });
}
