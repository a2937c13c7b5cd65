/*
 * Checks the detail charts at pixel level. The response chart is tested through its pure geometry
 * function, which turns a size, values and a range in hours into lines, polygons and labels
 * without a widget. The status timeline is rendered to an image, and single pixels are compared
 * with the theme's colours.
 */
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/common/theme.h"
#include "ui/monitor_center/detail/chart_geometry.h"
#include "ui/monitor_center/detail/status_timeline.h"

namespace vantrel::test {
namespace {

QString label_texts(const QList<double>& values, int hours)
{
    QStringList texts;
    for (const ChartLabel& label : chart_geometry({400, 200}, values, hours).labels) {
        texts << label.text;
    }
    return texts.join(' ');
}

TEST(ResponseChart, SpreadsTheValuesOverThePlot)
{
    const ChartGeometry chart = chart_geometry({400, 200}, {100, 200, 150}, 24);
    ASSERT_EQ(chart.grid.size(), 6);
    // The plot spans y 40 to 160, so six grid lines lie 120 / 5 = 24 pixels apart.
    EXPECT_EQ(chart.grid[1], QLine(40, 64, 360, 64));
    EXPECT_EQ(chart.grid[5], QLine(40, 160, 360, 160));
    // Lowest and highest value touch the bottom and the top line: 150 is halfway between 100 and
    // 200 and lands at y 100. The area adds the two bottom corners to the curve.
    EXPECT_EQ(chart.curve, QPolygonF({{40, 160}, {200, 40}, {360, 100}}));
    EXPECT_EQ(chart.area, QPolygonF({{40, 160}, {200, 40}, {360, 100}, {360, 160}, {40, 160}}));

    // Value labels sit 4 pixels below their grid line. Time labels start 15 pixels left of each
    // third of the plot, cut to whole pixels: 146.67 - 15 gives 131.
    const QList<ChartLabel> labels{{"200", {5, 44}},   {"180", {5, 68}},   {"160", {5, 92}},   {"140", {5, 116}},
                                   {"120", {5, 140}},  {"100", {5, 164}},  {"24h", {25, 195}}, {"16h", {131, 195}},
                                   {"8h", {238, 195}}, {"now", {345, 195}}};
    EXPECT_EQ(chart.labels, labels);
}

TEST(ResponseChart, LabelsDropTheFractionAndEqualValuesLieOnTheBottomLine)
{
    // The steps are 15.2, 14.7, 14.2, 13.7, 13.2 and 12.7, cut and not rounded.
    EXPECT_EQ(label_texts({12.7, 15.2}, 1), "15 14 14 13 13 12 60m 40m 20m now");
    EXPECT_EQ(label_texts({100}, 720), "101 100 100 100 100 100 30m 20m 10m now");
    EXPECT_EQ(label_texts({}, 24), "");
    // Equal values have no span to divide by, so they are drawn on the bottom line. A single value
    // stands at the left edge.
    EXPECT_EQ(chart_geometry({400, 200}, {100}, 24).curve, QPolygonF(QList{QPointF(40, 160)}));
    EXPECT_EQ(chart_geometry({400, 200}, {7, 7}, 24).curve, QPolygonF(QList{QPointF(40, 160), QPointF(360, 160)}));
}

TEST(StatusTimeline, DrawsTheFirstFiftyResultsAsRoundDots)
{
    const TestTranslator translator;
    auto* timeline = new StatusTimeline(translator);
    const TabHost host(timeline);
    QList<StatusTimeline::Result> history(60, StatusTimeline::Result::up);
    history[1] = StatusTimeline::Result::down;
    timeline->set_status_history(history, 168);

    const QImage image = timeline->grab(child(*timeline, "timeline_container").geometry()).toImage();
    // Dots repeat every 11 pixels, with their middle 4 pixels in.
    const auto middle_of = [&](int dot) { return image.pixelColor(dot * 11 + 4, 4); };
    EXPECT_EQ(middle_of(0), theme::HEALTHY);
    EXPECT_EQ(middle_of(1), theme::ALARM);
    EXPECT_EQ(middle_of(49), theme::HEALTHY);
    // The place of the 51st dot shows bare background although 60 results were given.
    EXPECT_EQ(middle_of(50), theme::BLOCK);
    EXPECT_EQ(image.pixelColor(0, 0), theme::BLOCK);
    EXPECT_EQ(visible_texts(*timeline), (QStringList{"Status Timeline", "7d ago"}));
}

} // namespace
} // namespace vantrel::test
