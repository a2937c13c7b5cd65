#pragma once

#include <QString>

#include <array>
#include <optional>

namespace vantrel {

enum class MonitorStatus { normal, failure, maintenance, unknown, paused };

/// In the order in which they are listed wherever all five appear.
inline constexpr std::array MONITOR_STATUSES{MonitorStatus::normal, MonitorStatus::failure, MonitorStatus::maintenance,
                                             MonitorStatus::unknown, MonitorStatus::paused};

/// "status_normal" and so on: the stored form, and the translation key.
QString status_key(MonitorStatus status);
/// The Chinese word that older databases hold in place of the key.
QString legacy_status_word(MonitorStatus status);
/// Reads a key or a legacy word.
std::optional<MonitorStatus> parse_monitor_status(const QString& text);

/// As "#rrggbb".
QString status_color(MonitorStatus status);
/// The dark card background that goes with `status_color`.
QString status_background(MonitorStatus status);

/// How many monitors, or results, have each status.
class StatusCounts {
public:
    int& operator[](MonitorStatus status) { return _counts[static_cast<std::size_t>(status)]; }
    int operator[](MonitorStatus status) const { return _counts[static_cast<std::size_t>(status)]; }
    int total() const;

    bool operator==(const StatusCounts&) const = default;

private:
    std::array<int, MONITOR_STATUSES.size()> _counts{};
};

} // namespace vantrel
