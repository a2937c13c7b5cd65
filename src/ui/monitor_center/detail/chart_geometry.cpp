#include "ui/monitor_center/detail/chart_geometry.h"

#include "ui/monitor_center/detail/time_range.h"

#include <QRectF>

#include <algorithm>

namespace vantrel {
namespace {

constexpr int PADDING = 40;
constexpr int GRID_COUNT = 5;

int grid_y(const QRectF& plot, int line)
{
    return static_cast<int>(plot.top() + plot.height() * line / GRID_COUNT);
}

} // namespace

ChartGeometry chart_geometry(QSize size, const QList<double>& values, int hours)
{
    const QRectF plot(PADDING, PADDING, size.width() - 2 * PADDING, size.height() - 2 * PADDING);
    ChartGeometry geometry;
    for (int line = 0; line <= GRID_COUNT; ++line) {
        geometry.grid << QLine(PADDING, grid_y(plot, line), size.width() - PADDING, grid_y(plot, line));
    }
    if (values.isEmpty()) {
        return geometry;
    }

    const auto [lowest, highest] = std::ranges::minmax(values);
    const double top = highest > lowest ? highest : lowest + 1;
    const auto steps = static_cast<double>(std::max<qsizetype>(values.size() - 1, 1));
    for (int index = 0; index < values.size(); ++index) {
        geometry.curve << QPointF(plot.left() + plot.width() * index / steps,
                                  plot.top() + plot.height() * (1 - (values[index] - lowest) / (top - lowest)));
    }
    geometry.area = geometry.curve;
    geometry.area << plot.bottomRight() << plot.bottomLeft();

    for (int line = 0; line <= GRID_COUNT; ++line) {
        const auto value = static_cast<qint64>(top - (top - lowest) * line / GRID_COUNT);
        geometry.labels << ChartLabel{QString::number(value), {5, grid_y(plot, line) + 4}};
    }
    const auto times = time_range_texts(hours).axis;
    const int last = static_cast<int>(times.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        const auto x = static_cast<int>(plot.left() + plot.width() * index / last - 15);
        geometry.labels << ChartLabel{times[index], {x, size.height() - 5}};
    }
    return geometry;
}

} // namespace vantrel
