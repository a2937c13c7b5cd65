#pragma once

#include <array>

namespace vantrel {

struct TimeRangeChoice {
    const char* key;
    int hours;
};

/// The entries of the detail view's range box. The first is the default.
inline constexpr std::array<TimeRangeChoice, 5> TIME_RANGE_CHOICES{
    {{"最近", 24}, {"1小时", 1}, {"6小时", 6}, {"24小时", 24}, {"7天", 168}}};

/// How the timeline and the chart name a range, in both languages.
struct TimeRangeTexts {
    const char* caption;
    std::array<const char*, 4> axis;
};

constexpr TimeRangeTexts time_range_texts(int hours)
{
    switch (hours) {
    case 1: return {"1h ago", {"60m", "40m", "20m", "now"}};
    case 6: return {"6h ago", {"6h", "4h", "2h", "now"}};
    case 24: return {"24h ago", {"24h", "16h", "8h", "now"}};
    case 168: return {"7d ago", {"7d", "5d", "3d", "now"}};
    default: return {"30m ago", {"30m", "20m", "10m", "now"}};
    }
}

} // namespace vantrel
