#pragma once

#include "ui/monitor_center/list/monitor_list_view.h"

#include <QFrame>

class QLineEdit;
class QPushButton;

namespace vantrel {

class NotificationConfigStore;
class StatusCombo;
class TagCombo;

/// The page's left column: the title row with its buttons, the filters, the search row and the grouped list. It
/// filters and collapses the list by itself.
class ListColumn : public QFrame {
    Q_OBJECT

public:
    ListColumn(const Translator& translator, MonitorListModel& model, NotificationConfigStore& notification_config,
               QWidget* parent = nullptr);

    MonitorListView& list() const { return *_list; }

signals:
    void add_clicked();

private:
    void _toggle_search_box();
    void _apply_filters();
    void _update_filter_counts();
    void _toggle_all_groups();
    void _update_toggle_all_btn();

    const Translator& _translator;
    MonitorListModel& _model;
    bool _has_collapsed_all = false;

    QPushButton* _toggle_all_btn = nullptr;
    StatusCombo* _status_combo = nullptr;
    TagCombo* _tag_combo = nullptr;
    QLineEdit* _search_edit = nullptr;
    MonitorListView* _list = nullptr;
};

} // namespace vantrel
