/*
 * Holds a list of response times and a range in hours, and paints them as a grid, a line with a
 * faint fill, and labels. New data only replaces the stored list and asks for a repaint. Each
 * paint works out the geometry again from the widget's current size, so a resize needs no handling
 * of its own.
 */
#include "ui/monitor_center/detail/response_chart.h"

#include "ui/common/theme.h"
#include "ui/monitor_center/detail/chart_geometry.h"

#include <QPainter>

namespace vantrel {

ResponseChart::ResponseChart(QWidget* parent) : QFrame(parent)
{
    setMinimumHeight(200);
}

void ResponseChart::set_data(QList<double> values, int hours)
{
    _data_points = std::move(values);
    _time_range_hours = hours;
    update();
}

void ResponseChart::clear()
{
    // The old range is passed on because leaving it out would reset it to the default of 24 hours.
    set_data({}, _time_range_hours);
}

void ResponseChart::paintEvent(QPaintEvent* /*event*/)
{
    const ChartGeometry chart = chart_geometry(size(), _data_points, _time_range_hours);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    painter.drawLines(chart.grid);
    // Without values the painting ends here, after the grid and before the labels.
    if (_data_points.isEmpty()) {
        painter.setPen(Qt::gray);
        painter.drawText(rect(), Qt::AlignCenter, "暂无数据");
        return;
    }

    painter.setPen(QPen(theme::HEALTHY, 2));
    // Piece by piece: as one smoothed outline, a jagged curve takes longer to paint than all the rest of the view.
    for (qsizetype point = 1; point < chart.curve.size(); ++point) {
        // Joins a point to the one before it, so three points give two pieces and a single point
        // gives none.
        painter.drawLine(chart.curve[point - 1], chart.curve[point]);
    }

    QColor fill = theme::HEALTHY;
    fill.setAlpha(30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The curve covers its edge.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawPolygon(chart.area);

    QFont label_font = font();
    label_font.setPointSize(10);
    painter.setFont(label_font);
    painter.setPen(Qt::gray);
    for (const auto& [text, position] : chart.labels) {
        painter.drawText(position, text);
    }
}

} // namespace vantrel
