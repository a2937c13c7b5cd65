/*
 * Runs all tests in the sandbox without creating a Qt application.
 */
#include "support/sandbox.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    return vantrel::test::run_in_sandbox(argc, argv, [] { return RUN_ALL_TESTS(); });
}
