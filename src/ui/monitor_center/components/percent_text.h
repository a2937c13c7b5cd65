#pragma once

#include "core/text.h"

#include <cmath>

namespace vantrel {

/// "100%" for a whole number, otherwise with one decimal: 99.96 gives "100.0%".
inline QString percent_text(double percent)
{
    return format_fixed(percent, percent == std::trunc(percent) ? 0 : 1) + '%';
}

} // namespace vantrel
