#pragma once

#include "core/monitor_item.h"
#include "core/translator.h"

#include <QFrame>

class QComboBox;

namespace vantrel {

class DetailHeader;
class EventLog;
class MonitorHistoryStore;
class ResponseChart;
class StatisticsCards;
class StatusTimeline;
class TabWorker;
struct DetailData;

/// One monitor's status, figures, charts and events, read on a worker. It changes nothing: the actions are signals.
class MonitorDetailPanel : public QFrame {
    Q_OBJECT

public:
    /// The store must outlive the panel, whose worker is joined when it is destroyed.
    MonitorDetailPanel(const Translator& translator, const MonitorHistoryStore& history, QWidget* parent = nullptr);

    /// Shows the monitor and loads its data, also when it is shown already; no value gives the empty state. A hidden
    /// panel loads nothing until it is shown.
    void set_monitor(std::optional<MonitorItem> monitor);
    const std::optional<MonitorItem>& current_monitor() const { return _current_monitor; }

signals:
    void back_clicked();
    // Each carries a copy, which stays as it is while the receiver shows a dialog and the panel moves on.
    void edit_clicked(const vantrel::MonitorItem& monitor);
    void clone_clicked(const vantrel::MonitorItem& monitor);
    void pause_clicked(const vantrel::MonitorItem& monitor);
    void delete_clicked(vantrel::MonitorId monitor_id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* _build_chart_block();
    void _connect_actions();
    void _set_language();
    int _current_hours() const;
    void _refresh();
    void _start_load();
    void _on_data_loaded(const DetailData& loaded);

    const Translator& _translator;
    const MonitorHistoryStore& _history;
    std::optional<MonitorItem> _current_monitor;
    bool _load_when_shown = false;

    TabWorker* _worker;
    DetailHeader* _header;
    StatusTimeline* _timeline;
    StatisticsCards* _stats_cards;
    QComboBox* _time_range_combo;
    ResponseChart* _chart;
    EventLog* _event_log;
};

} // namespace vantrel
