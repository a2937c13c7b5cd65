#pragma once

#include "ui/monitor_center/list/monitor_list_model.h"

#include <QListView>

namespace vantrel {

/// Shows the grouped list and reports what the user does in it; the owner decides what follows.
///
/// The arrow keys move through the rows, Enter and Space pick a monitor or toggle a group, and the menu key opens the
/// silence menu. Selecting a row through the accessibility interface picks its monitor too.
class MonitorListView : public QListView {
    Q_OBJECT

public:
    /// `group_spacing` is the gap above and below a group's header.
    MonitorListView(const Translator& translator, MonitorListModel& model, int group_spacing,
                    QWidget* parent = nullptr);

    /// The highlight stays with the monitor through every rebuild. Emits nothing.
    void set_selected(std::optional<MonitorId> monitor_id);

signals:
    void monitor_clicked(vantrel::MonitorId monitor_id);
    void group_toggled(vantrel::GroupId group_id);
    /// Without minutes: until tomorrow morning.
    void silence_requested(vantrel::MonitorId monitor_id, std::optional<int> minutes);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    void _activate(const QModelIndex& index);
    void _remember_current_row();
    void _restore_current_row();
    void _show_selection();

    const Translator& _translator;
    MonitorListModel& _model;
    std::optional<MonitorId> _selected;
    std::optional<ListRow> _current_row;
    bool _is_showing_selection = false;
};

} // namespace vantrel
