#include "core_tests.h"
#include "widgets.h"
