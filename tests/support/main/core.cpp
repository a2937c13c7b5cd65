/*
 * Runs all tests in the sandbox while a `QCoreApplication` exists.
 */
#include "support/sandbox.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    return vantrel::test::run_in_sandbox(argc, argv, [&] {
        // Qt sees the program's name alone, and keeps a reference to this count.
        int name_only = 1;
        const QCoreApplication application(name_only, argv);
        return RUN_ALL_TESTS();
    });
}
