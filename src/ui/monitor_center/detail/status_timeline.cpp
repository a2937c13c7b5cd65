/*
 * Cuts a list of check results down to a fixed number of dots, paints them in a row and sets the
 * caption below. The shortened list lives in the inner widget, and status_history reads it back
 * from there, so it can return fewer results than were passed in. The row doesn't scale with the
 * width.
 */
#include "ui/monitor_center/detail/status_timeline.h"

#include "ui/common/layout.h"
#include "ui/monitor_center/detail/blocks.h"
#include "ui/monitor_center/detail/time_range.h"

#include <QPainter>

namespace vantrel {
namespace {

constexpr int MAX_DOTS = 50;
constexpr int DOT_SIZE = 8;
constexpr int DOT_SPACING = 3;

} // namespace

class StatusTimeline::Dots : public QWidget {
public:
    Dots()
    {
        setObjectName("timeline_container");
        setFixedHeight(DOT_SIZE);
    }

    const QList<Result>& results() const { return _results; }
    void set_results(QList<Result> results)
    {
        _results = std::move(results);
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QRect dot(0, 0, DOT_SIZE, DOT_SIZE);
        // The const view keeps the loop from detaching the list when its data is shared with a
        // copy.
        for (const Result result : std::as_const(_results)) {
            painter.setBrush(result == Result::up ? theme::HEALTHY : theme::ALARM);
            painter.drawEllipse(dot);
            // Each dot starts 8 + 3 = 11 pixels after the last, so 50 dots take 50 * 11 - 3 = 547
            // pixels.
            dot.translate(DOT_SIZE + DOT_SPACING, 0);
        }
    }

private:
    QList<Result> _results;
};

StatusTimeline::StatusTimeline(const Translator& translator, QWidget* parent)
    : QFrame(parent), _dots(new Dots), _time_label(value_label("time_label", {.color = theme::TEXT_FAINT, .size = 11}))
{
    style_as_block(this, "timeline");
    setLayout(column({block_title({translator, "status_timeline"}), _dots, _time_label},
                     {.margins = BLOCK_MARGIN, .spacing = 8}));
    // 0 hours matches no case in time_range_texts, so the caption starts as "30m ago".
    set_status_history({}, 0);
}

void StatusTimeline::set_status_history(const QList<Result>& history, int hours)
{
    // Of 60 results the first 50 are kept; a shorter list is kept whole.
    _dots->set_results(history.mid(0, MAX_DOTS));
    _time_label->setText(time_range_texts(hours).caption);
}

void StatusTimeline::clear()
{
    _dots->set_results({});
}

QList<StatusTimeline::Result> StatusTimeline::status_history() const
{
    return _dots->results();
}

} // namespace vantrel
