/*
 * Coordinates the detail view: it holds the selected monitor, loads its data on a worker and hands
 * the results to the child widgets. A new monitor, a new time range and a language change all lead
 * to _refresh, which cancels the running load and then starts one, postpones it until the panel is
 * shown, or shows the empty state. _start_load passes copies of the monitor and the range to the
 * worker, and _on_data_loaded distributes what comes back. Clicks in the header are passed on as
 * signals together with the monitor they concern.
 */
#include "ui/monitor_center/detail/monitor_detail_panel.h"

#include "core/console.h"
#include "store/monitor_history_store.h"
#include "ui/common/layout.h"
#include "ui/common/tab_worker.h"
#include "ui/common/wheel_guard.h"
#include "ui/monitor_center/detail/blocks.h"
#include "ui/monitor_center/detail/detail_data.h"
#include "ui/monitor_center/detail/detail_header.h"
#include "ui/monitor_center/detail/event_log.h"
#include "ui/monitor_center/detail/response_chart.h"
#include "ui/monitor_center/detail/statistics_cards.h"
#include "ui/monitor_center/detail/status_timeline.h"
#include "ui/monitor_center/detail/time_range.h"

#include <QComboBox>

namespace vantrel {
namespace {

// Whatever does not parse as normal counts as down, including paused, unknown and unreadable
// statuses. The order of the history, newest first, is kept.
QList<StatusTimeline::Result> timeline_results(const std::vector<MonitorHistoryRecord>& history)
{
    QList<StatusTimeline::Result> results;
    for (const MonitorHistoryRecord& record : history) {
        const bool up = parse_monitor_status(record.status) == MonitorStatus::normal;
        results << (up ? StatusTimeline::Result::up : StatusTimeline::Result::down);
    }
    return results;
}

DetailData load_on_worker(const MonitorHistoryStore& history, const MonitorItem& monitor, int hours,
                          const std::stop_token& stop)
{
    // Declared outside the try block, so it stays alive for the whole load and through the
    // handler.
    const StoreStopScope scope(stop);
    try {
        return load_detail_data(history, monitor, hours);
    } catch (...) {
        // Once a stop is requested, an exception is an expected way for the load to end, so it is
        // not reported. It is rethrown in either case, because a normal return would need data
        // that doesn't exist.
        if (!stop.stop_requested()) {
            report_current_error("加载监控详情数据失败");
        }
        throw;
    }
}

} // namespace

MonitorDetailPanel::MonitorDetailPanel(const Translator& translator, const MonitorHistoryStore& history,
                                       QWidget* parent)
    : QFrame(parent),
      _translator(translator),
      _history(history),
      _worker(new TabWorker(this)),
      _header(new DetailHeader(translator)),
      _timeline(new StatusTimeline(translator)),
      _stats_cards(new StatisticsCards(translator)),
      _time_range_combo(named(new QComboBox, "time_range_combo", {translator, "time_range"})),
      _chart(new ResponseChart),
      _event_log(new EventLog(translator, history))
{
    setObjectName("detail_panel");
    // The sheet picks out the panel by the object name set above, so the two must change together.
    setStyleSheet(theme::sheet(R"(
        #detail_panel { background-color: $PANEL; border-radius: 8px; }
        QScrollBar:vertical { width: 6px; border-radius: 3px; }
        QScrollBar::handle:vertical { border-radius: 3px; }
    )"));

    // From the outside in, because every new parent and every new sheet above a widget has it styled again.
    auto* content = new QFrame;
    QScrollArea* scroll = scroll_area(content);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    // The scroll area joins the panel before the content gets its children, which is the
    // outside-in order described above.
    setLayout(column({scroll}, {.margins = 0, .spacing = 0}));
    content->setLayout(column({_header, _timeline, _stats_cards, _build_chart_block(), _event_log},
                              {.margins = Margins(10, 15, 10, 15), .spacing = 15}));

    _connect_actions();
    connect(_time_range_combo, &QComboBox::currentIndexChanged, this, &MonitorDetailPanel::_refresh);
    follow_language(translator, this, [this] { _set_language(); });
}

// Compares ids, so an edited copy of the same monitor counts as the same one and its figures stay
// until the new load replaces them. This must happen before the assignment, which overwrites the
// old id.
void MonitorDetailPanel::set_monitor(std::optional<MonitorItem> monitor)
{
    // While a monitor is loaded again its old figures stay, but never under another's name.
    if (!monitor || !_current_monitor || monitor->id != _current_monitor->id) {
        _timeline->clear();
        _stats_cards->clear();
        _chart->clear();
        _event_log->clear();
    }
    _current_monitor = std::move(monitor);
    _refresh();
}

void MonitorDetailPanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Reads and resets the flag in one step, so later show events don't load the same data again.
    // _refresh sets the flag only when there is a monitor, which _start_load relies on.
    if (std::exchange(_load_when_shown, false)) {
        _start_load();
    }
}

QWidget* MonitorDetailPanel::_build_chart_block()
{
    _time_range_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The colours are filled in by theme::sheet first; the remaining %1 then takes the style of
    // the arrow.
    _time_range_combo->setStyleSheet(theme::sheet(R"(
        QComboBox {
            background-color: $CARD; color: $FOREGROUND; border: 1px solid $BORDER; border-radius: 4px;
            padding: 4px 8px; font-size: 12px;
        }
        QComboBox::drop-down { border: none; background: transparent; width: 20px; }
        QComboBox::down-arrow { %1 }
        QComboBox QAbstractItemView { background-color: $CARD; color: $FOREGROUND; border: 1px solid $BORDER; }
    )")
                                         .arg(theme::down_arrow()));
    disable_combo_wheel_event(_time_range_combo);
    _chart->setObjectName("chart");

    QFrame* block = frame(column({row({block_title({_translator, "响应时间"}), STRETCH, _time_range_combo}), _chart},
                                 {.margins = BLOCK_MARGIN, .spacing = 10}));
    style_as_block(block, "chart_frame");
    return block;
}

void MonitorDetailPanel::_connect_actions()
{
    // Connects a header signal without arguments to a panel signal that carries the monitor.
    // Taking a local copy means that a receiver may call set_monitor during the emit without
    // changing the object it was given. Without a monitor the click is dropped.
    const auto forward = [this](auto action, auto signal) {
        connect(_header, action, this, [this, signal] {
            if (const std::optional<MonitorItem> monitor = _current_monitor) {
                emit(this->*signal)(*monitor);
            }
        });
    };
    forward(&DetailHeader::edit_clicked, &MonitorDetailPanel::edit_clicked);
    forward(&DetailHeader::clone_clicked, &MonitorDetailPanel::clone_clicked);
    forward(&DetailHeader::pause_clicked, &MonitorDetailPanel::pause_clicked);
    // Connected by hand because this signal carries just the id, while forward passes the whole
    // monitor.
    connect(_header, &DetailHeader::delete_clicked, this, [this] {
        if (_current_monitor) {
            emit delete_clicked(_current_monitor->id);
        }
    });
    connect(_header, &DetailHeader::back_clicked, this, &MonitorDetailPanel::back_clicked);
}

void MonitorDetailPanel::_set_language()
{
    {
        // Clearing and refilling the box changes its current index, and each change would start a
        // refresh, partly with an empty list. The blocker holds those signals back, and the one
        // call after this scope does the work.
        const QSignalBlocker blocker(_time_range_combo);
        _time_range_combo->clear();
        for (const auto& [key, hours] : TIME_RANGE_CHOICES) {
            _time_range_combo->addItem(_translator.text(key), hours);
        }
    }
    _refresh();
}

int MonitorDetailPanel::_current_hours() const
{
    // The hours travel as item data next to the translated text. An empty box has no current data
    // and gives 0.
    return _time_range_combo->currentData().toInt();
}

// Cancelling comes first, so a load for the earlier monitor or range can't fill the widgets after
// the header has changed.
void MonitorDetailPanel::_refresh()
{
    _worker->cancel();
    // Assigned on each call, not just set, so a load that was postponed is forgotten when the
    // monitor is removed.
    _load_when_shown = _current_monitor && !isVisible();
    if (!_current_monitor) {
        _header->show_empty();
        return;
    }
    _header->show_monitor(*_current_monitor);
    if (isVisible()) {
        _start_load();
    }
}

void MonitorDetailPanel::_start_load()
{
    // The job gets the monitor and the hours by value, read here before the worker runs, so it
    // touches neither the widgets nor _current_monitor. The store is captured by reference and
    // must outlive the job. A failure changes the badge alone; figures from an earlier load of the
    // same monitor stay visible.
    _worker->start([&history = _history, monitor = *_current_monitor, hours = _current_hours()](
                       const TabWorker::Job& job) { return load_on_worker(history, monitor, hours, job.stop_token()); },
                   [this](const DetailData& loaded) { _on_data_loaded(loaded); },
                   [this](const QString& error) {
                       console::line("数据加载错误: " + error);
                       _header->show_load_failure();
                   });
}

// Every change of monitor or range cancels the load before it, so this is always the current one.
void MonitorDetailPanel::_on_data_loaded(const DetailData& loaded)
{
    const MonitorStatistics& stats = loaded.stats;
    // A missing result and a result without a response time both become 0. The casts below drop
    // the fraction: 182.7 is passed on as 182.
    const double response_time = stats.current_status ? stats.current_status->response_time.value_or(0) : 0;

    _header->show_status(badge_status(*_current_monitor, stats));
    _timeline->set_status_history(timeline_results(loaded.history), _current_hours());
    _stats_cards->update_stats(static_cast<qint64>(response_time), static_cast<qint64>(stats.avg_response),
                               loaded.uptime_24h, loaded.uptime_30d);
    // The card must be hidden explicitly, or the certificate of an earlier load would stay when
    // the new data has none.
    if (loaded.certificate) {
        _stats_cards->show_cert_card(loaded.certificate->date, loaded.certificate->days);
    } else {
        _stats_cards->hide_cert_card();
    }
    // chart_values reverses the history for the chart, which starts with the oldest value at the
    // left, while the timeline above gets it newest first.
    _chart->set_data(chart_values(loaded.history), _current_hours());
    _event_log->show_first_page(*_current_monitor, loaded.events_count, loaded.newest_events);
}

} // namespace vantrel
