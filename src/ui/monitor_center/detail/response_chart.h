#pragma once

#include <QFrame>
#include <QList>

namespace vantrel {

/// Response times as a line over a dashed grid. It paints no background.
class ResponseChart : public QFrame {
    Q_OBJECT

public:
    explicit ResponseChart(QWidget* parent = nullptr);

    /// Milliseconds, oldest first.
    void set_data(QList<double> values, int hours = 24);
    void clear();
    const QList<double>& data_points() const { return _data_points; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<double> _data_points;
    int _time_range_hours = 24;
};

} // namespace vantrel
