#pragma once

#include <QLine>
#include <QList>
#include <QPolygonF>
#include <QSize>
#include <QString>

namespace vantrel {

struct ChartLabel {
    QString text;
    /// The left end of the baseline.
    QPoint position;

    bool operator==(const ChartLabel&) const = default;
};

/// Where everything in the response-time chart is drawn. Without values there is only the grid.
struct ChartGeometry {
    QList<QLine> grid;
    QPolygonF curve;
    /// The curve, closed along the bottom of the plot.
    QPolygonF area;
    QList<ChartLabel> labels;
};

/// The values are spaced evenly, the first at the left; the smallest and the largest lie on the outer grid lines.
ChartGeometry chart_geometry(QSize size, const QList<double>& values, int hours);

} // namespace vantrel
