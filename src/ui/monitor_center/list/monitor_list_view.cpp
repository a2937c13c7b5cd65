/*
 * Draws the grouped monitor list and turns presses, keys and menu choices into signals that carry
 * ids. The model supplies each row as a variant, and the delegate measures the row and lets it
 * paint itself. Two positions are kept apart: the current row, which the keyboard moves, and the
 * selection, which highlights the monitor passed to set_selected. Qt's own handling can't alter
 * the selection, because selectionCommand answers NoUpdate. Indexes don't survive a model reset,
 * so both positions are kept as data and looked up again afterwards.
 */
#include "ui/monitor_center/list/monitor_list_view.h"

#include "ui/common/controls.h"
#include "ui/common/theme.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace vantrel {
namespace {

constexpr int BAR_SPACING = 8;

struct SilenceChoice {
    const char* key;
    std::optional<int> minutes;
};

// The order matters twice: it is the order in the menu, and contextMenuEvent uses the position of
// the chosen action as an index into this array.
constexpr std::array SILENCE_CHOICES{
    SilenceChoice{"silence_30_min", 30},
    SilenceChoice{"silence_1_hour", 60},
    SilenceChoice{"silence_tomorrow", std::nullopt},
};

/// Each item is a row and the gap below it.
class RowDelegate : public QAbstractItemDelegate {
public:
    RowDelegate(QAbstractItemView& view, const MonitorListModel& model, int group_spacing)
        : QAbstractItemDelegate(&view), _view(view), _model(model), _group_spacing(group_spacing)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // For the last row this asks about the row after the end, so is_bar has to accept a row
        // that doesn't exist. With a group spacing of 20, the rows bar, bar, header get a gap of 8
        // below the first bar and 20 below the second.
        const bool between_bars = _model.is_bar(index.row()) && _model.is_bar(index.row() + 1);
        // The width can be 0 because a vertical QListView stretches its items to the viewport.
        return {0, _row_height(index) + (between_bars ? BAR_SPACING : _group_spacing)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        RowState state{.is_selected = option.state.testFlag(QStyle::State_Selected),
                       .has_focus = option.state.testFlag(QStyle::State_HasFocus)};
        // The pointer is read at paint time and mapped to the viewport, the coordinates that
        // option.rect uses, so that a row can tell which of its parts is under it.
        if (option.state.testFlag(QStyle::State_MouseOver)) {
            state.pointer = _view.viewport()->mapFromGlobal(QCursor::pos());
        }
        const int beside_scroll_bar = _view.verticalScrollBar()->isVisible() ? 4 : 0;
        // The height comes from the row and not from option.rect, which also covers the gap below
        // it.
        const QRect rect(option.rect.topLeft(), QSize(option.rect.width() - beside_scroll_bar, _row_height(index)));

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        std::visit([&](const auto& row) { row.paint(*painter, rect, state); }, _model.row_at(index.row()));
        painter->restore();
    }

private:
    int _row_height(const QModelIndex& index) const
    {
        return _model.is_bar(index.row()) ? UptimeBar::HEIGHT : GroupHeader::HEIGHT;
    }

    const QAbstractItemView& _view;
    const MonitorListModel& _model;
    const int _group_spacing;
};

} // namespace

MonitorListView::MonitorListView(const Translator& translator, MonitorListModel& model, int group_spacing,
                                 QWidget* parent)
    : QListView(parent), _translator(translator), _model(model)
{
    named(this, "monitor_list", {translator, "monitor_list"});
    setModel(&model);
    // The view doesn't take ownership of a delegate. This one is freed because its constructor
    // makes it a child of the view.
    setItemDelegate(new RowDelegate(*this, model, group_spacing));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    verticalScrollBar()->setSingleStep(20);
    // Without tracking, mouseMoveEvent would run only while a button is held down.
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setStyleSheet(theme::sheet("QListView { background-color: $PANEL; border: none; }"));

    // These connections have to follow setModel. Qt calls slots in the order of connection, so the
    // view's own reset, which drops the current row and the selection, runs before the lambda
    // restores them.
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, &MonitorListView::_remember_current_row);
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        _restore_current_row();
        _show_selection();
    });
}

void MonitorListView::set_selected(std::optional<MonitorId> monitor_id)
{
    // The id is stored, not the index, so that the handler of modelReset can find the row again.
    _selected = monitor_id;
    _show_selection();
}

// Replaces Qt's handling altogether. A bar reacts to any button over its whole item, the gap
// included, while a header reacts to the left button on its arrow. A press below the last row is
// ignored.
void MonitorListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        return;
    }
    const bool on_arrow =
        event->button() == Qt::LeftButton && GroupHeader::toggle_rect(visualRect(index)).contains(event->pos());
    if (_model.is_bar(index.row()) || on_arrow) {
        // The row becomes current before the signal goes out, so that a reset caused by a slot
        // remembers this row. It selects nothing, so selectionChanged doesn't activate the row a
        // second time.
        setCurrentIndex(index);
        _activate(index);
    }
}

// Qt delivers the second press of a quick pair as a double click. Handled as a press, two fast
// clicks on an arrow toggle the group twice.
void MonitorListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void MonitorListView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    viewport()->setCursor(index.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A header's arrow lights up under the pointer.
    update(index);
}

// Without a current row, Enter and Space go to Qt like the other keys.
void MonitorListView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && currentIndex().isValid()) {
        _activate(currentIndex());
    } else {
        QListView::keyPressEvent(event);
    }
}

void MonitorListView::contextMenuEvent(QContextMenuEvent* event)
{
    const bool by_mouse = event->reason() == QContextMenuEvent::Mouse;
    const QModelIndex index = by_mouse ? indexAt(event->pos()) : currentIndex();
    // An invalid index has row -1, for which is_bar has to answer false: row_at and std::get below
    // need a real bar.
    if (!_model.is_bar(index.row())) {
        return;
    }
    // The id is copied before the menu opens. exec runs an event loop in which the model can be
    // reset, and the index would then be stale.
    const MonitorId monitor_id = std::get<UptimeBar>(_model.row_at(index.row())).monitor_id;

    QMenu menu(this);
    for (const SilenceChoice& choice : SILENCE_CHOICES) {
        menu.addAction(without_mnemonics(_translator.text(choice.key)));
    }
    const QPoint position = by_mouse ? event->globalPos() : viewport()->mapToGlobal(visualRect(index).center());
    // exec returns null when the menu is dismissed. Otherwise the second entry has index 1 and
    // gives 60 minutes, and the third has index 2 and gives no value.
    if (QAction* chosen = menu.exec(position)) {
        emit silence_requested(monitor_id,
                               SILENCE_CHOICES[static_cast<std::size_t>(menu.actions().indexOf(chosen))].minutes);
    }
}

// Reacts to selections made from outside this class. The flag keeps out those of _show_selection,
// and a change that only deselects has nothing to activate.
void MonitorListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    if (const QModelIndexList indexes = selected.indexes(); !_is_showing_selection && !indexes.isEmpty()) {
        _activate(indexes.first());
    }
}

QItemSelectionModel::SelectionFlags MonitorListView::selectionCommand(const QModelIndex&, const QEvent*) const
{
    // Moving through the rows must not pick them: a pick discards an open form, and closes the dashboard.
    return QItemSelectionModel::NoUpdate;
}

void MonitorListView::_activate(const QModelIndex& index)
{
    const ListRow row = _model.row_at(index.row());
    if (const auto* bar = std::get_if<UptimeBar>(&row)) {
        emit monitor_clicked(bar->monitor_id);
    } else {
        emit group_toggled(std::get<GroupHeader>(row).group_id);
    }
}

// Runs before the reset, while the current index can still be resolved to its row.
void MonitorListView::_remember_current_row()
{
    _current_row = currentIndex().isValid() ? std::optional(_model.row_at(currentIndex().row())) : std::nullopt;
}

void MonitorListView::_restore_current_row()
{
    if (!_current_row) {
        return;
    }
    const auto* bar = std::get_if<UptimeBar>(&*_current_row);
    // The list stays where the user has scrolled it.
    setAutoScroll(false);
    setCurrentIndex(bar != nullptr ? _model.index_of_monitor(bar->monitor_id)
                                   : _model.index_of_group(std::get<GroupHeader>(*_current_row).group_id));
    // Switched on again so that moving with the arrow keys scrolls to the new row.
    setAutoScroll(true);
}

void MonitorListView::_show_selection()
{
    // select calls selectionChanged before it returns. Without the flag, restoring the highlight
    // would emit monitor_clicked, as if the user had picked the monitor.
    const QScopedValueRollback showing(_is_showing_selection, true);
    // With nothing selected, the invalid index together with ClearAndSelect just clears the
    // highlight.
    selectionModel()->select(_selected ? _model.index_of_monitor(*_selected) : QModelIndex(),
                             QItemSelectionModel::ClearAndSelect);
}

} // namespace vantrel
