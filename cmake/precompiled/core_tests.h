#include "core.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
