#pragma once

#include "core/monitor_item.h"
#include "core/monitor_status.h"

#include <QRect>

#include <variant>

class QPainter;

// The two kinds of row in the grouped list. They are painted, not built from widgets, so that a thousand cost nothing.
namespace vantrel {

struct RowState {
    bool is_selected = false;
    bool has_focus = false;
    /// Where the pointer is, while it is over the row.
    std::optional<QPoint> pointer;
};

/// From left to right: the arrow, the status dot, the name, the number of monitors and their average uptime.
struct GroupHeader {
    static constexpr int HEIGHT = 40;

    GroupId group_id = 0;
    QString group_name;
    int count = 0;
    bool is_expanded = true;
    MonitorStatus status = MonitorStatus::normal;
    std::optional<double> rate;

    /// The arrow, which is all that reacts to a click.
    static QRect toggle_rect(const QRect& row);
    void paint(QPainter& painter, const QRect& row, const RowState& state) const;
};

/// A monitor's name and uptime, above a bar with one coloured pixel for each whole percent.
struct UptimeBar {
    static constexpr int HEIGHT = 60;

    MonitorId monitor_id = 0;
    QString name;
    MonitorStatus status = MonitorStatus::unknown;
    std::optional<double> uptime;

    void paint(QPainter& painter, const QRect& row, const RowState& state) const;
};

using ListRow = std::variant<GroupHeader, UptimeBar>;

/// The percent text, or a placeholder while the uptime is being read.
QString uptime_text(std::optional<double> uptime);

} // namespace vantrel
