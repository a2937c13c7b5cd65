/*
 * Finds the grouped list in a window by object name and binds the view and its model, which the
 * tests then drive through one object. Texts are read from the model row by row, while clicks go
 * to the view's viewport at positions worked out from model indexes. Nothing is cached, so each
 * call sees the current rows.
 */
#pragma once

#include "support/widgets.h"
#include "ui/monitor_center/list/monitor_list_view.h"

#include <QAccessible>
#include <QTest>

namespace vantrel::test {

/// Reads and uses the grouped list inside a window, as a screen reader and a mouse would.
class ListDriver {
public:
    explicit ListDriver(const QWidget& window)
        : view(child<MonitorListView>(window, "monitor_list")), model(static_cast<MonitorListModel&>(*view.model()))
    {
    }

    /// The accessible texts, once the uptimes have arrived.
    QStringList rows() const
    {
        // Uptimes arrive after the rows themselves, so reading earlier would give "…" in their
        // place. `names` needs no such wait.
        EXPECT_TRUE(wait_until([&] { return !model.is_reading_uptimes(); }));
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row) {
            texts << model.index(row).data(Qt::AccessibleTextRole).toString();
        }
        return texts;
    }

    QStringList names() const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row) {
            texts << model.index(row).data().toString();
        }
        return texts;
    }

    QAccessibleInterface& cell(int row) const
    {
        return *QAccessible::queryAccessibleInterface(&view)->tableInterface()->cellAt(row, 0);
    }

    QPoint middle_of(MonitorId monitor_id) const
    {
        return view.visualRect(model.index_of_monitor(monitor_id)).center();
    }

    void click_monitor(MonitorId monitor_id) const
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, middle_of(monitor_id));
    }

    void click_arrow(GroupId group_id) const
    {
        const QRect arrow = GroupHeader::toggle_rect(view.visualRect(model.index_of_group(group_id)));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, arrow.center());
    }

    std::optional<MonitorId> selected() const
    {
        // Only a monitor row may be selected here: `std::get` throws if the row holds another
        // alternative, such as a group header.
        const QModelIndexList rows = view.selectionModel()->selectedIndexes();
        return rows.isEmpty() ? std::nullopt
                              : std::optional(std::get<UptimeBar>(model.row_at(rows.first().row())).monitor_id);
    }

    // Must stay declared before `model`, which the constructor binds through this reference.
    MonitorListView& view;
    MonitorListModel& model;
};

} // namespace vantrel::test
