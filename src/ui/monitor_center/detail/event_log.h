#pragma once

#include "core/monitor_history.h"
#include "core/translator.h"

#include <QFrame>

#include <vector>

class QLabel;
class QPushButton;
class QStandardItemModel;

namespace vantrel {

class MonitorHistoryStore;

/// A monitor's events, newest first, in pages. It is handed the first page and reads the others when they are asked
/// for.
class EventLog : public QFrame {
    Q_OBJECT

public:
    EventLog(const Translator& translator, const MonitorHistoryStore& store);

    void show_first_page(const MonitorItem& monitor, qint64 events_count,
                         const std::vector<MonitorEventRecord>& events);
    /// No rows and no page controls.
    void clear();

private:
    void _set_language();
    void _turn_to(int page);
    void _show_page(int page, const std::vector<MonitorEventRecord>& events);
    void _update_pagination_ui();

    const Translator& _translator;
    const MonitorHistoryStore& _store;
    MonitorId _monitor_id = 0;
    QString _monitor_name;
    int _current_page = 1;
    int _total_pages = 1;

    QStandardItemModel* _rows;
    QPushButton* _prev_btn;
    QLabel* _page_label;
    QPushButton* _next_btn;
    QFrame* _pagination_frame;
};

} // namespace vantrel
