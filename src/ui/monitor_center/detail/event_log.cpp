/*
 * Shows a monitor's events as a table with page controls below it. show_first_page takes rows that
 * the caller has already read and sets the monitor and the page total; after that the buttons go
 * through _turn_to, which reads one page from the store. Both paths end in _show_page, which
 * replaces the rows and brings the page label and buttons up to date. The monitor's id and name
 * are kept between calls because later pages need them.
 */
#include "ui/monitor_center/detail/event_log.h"

#include "core/guard.h"
#include "store/monitor_history_store.h"
#include "ui/common/layout.h"
#include "ui/common/message_box.h"
#include "ui/monitor_center/components/monitor_list_widget.h"
#include "ui/monitor_center/detail/blocks.h"
#include "ui/monitor_center/detail/detail_data.h"
#include "ui/monitor_center/detail/event_row.h"

#include <QStandardItemModel>

namespace vantrel {
namespace {

/// In the order of MonitorStatus.
constexpr std::array TONE_COLORS{Qt::green, Qt::red, Qt::blue, Qt::yellow, Qt::gray};

// Returns the cells in column order: status, time, message. They are allocated without a parent;
// the model takes ownership when the row is appended.
QList<QStandardItem*> items_of(const EventRow& event)
{
    auto* status = new QStandardItem(event.status);
    // An event without a tone keeps the view's default text colour. The tone's numeric value is
    // the index, so a change to the order of MonitorStatus must be made in TONE_COLORS too; at()
    // throws for a value beyond the table.
    if (event.tone) {
        status->setForeground(TONE_COLORS.at(static_cast<std::size_t>(*event.tone)));
    }
    auto* message = new QStandardItem(event.message);
    message->setData(tool_tip_markup(event.message), Qt::ToolTipRole);
    return {status, new QStandardItem(event.time), message};
}

QPushButton* page_button(const QString& object_name, const Translated& text)
{
    QPushButton* button = push_button(object_name, text, theme::sheet(R"(
        QPushButton {
            background-color: $CARD; color: $FOREGROUND; border: 1px solid $CARD_HOVER; padding: 4px 0;
            border-radius: 4px; font-size: 12px; font-weight: normal;
        }
        QPushButton:hover { background-color: $CARD_HOVER; }
        QPushButton:disabled { background-color: $BLOCK; color: $TEXT_FAINT; border-color: $BORDER; }
    )"));
    button->setFixedWidth(70);
    return button;
}

} // namespace

EventLog::EventLog(const Translator& translator, const MonitorHistoryStore& store)
    : _translator(translator),
      _store(store),
      _rows(new QStandardItemModel(0, 3, this)),
      _prev_btn(page_button("prev_btn", {translator, "prev_page"})),
      _page_label(value_label("page_label", {.color = theme::FOREGROUND, .size = 12})),
      _next_btn(page_button("next_btn", {translator, "next_page"})),
      _pagination_frame(frame(row({STRETCH, _prev_btn, _page_label, _next_btn, STRETCH}, {.margins = 0, .spacing = 8})))
{
    // It has no action yet.
    QPushButton* clear_btn = push_button("clear_btn", {translator, "clear_data"},
                                         theme::button({.background = theme::ALARM,
                                                        .hover = theme::ALARM_HOVER,
                                                        .color = theme::FOREGROUND,
                                                        .padding = "4px 12px",
                                                        .radius = 4,
                                                        .font_size = 12}));
    auto* events_table = named(new MonitorListWidget(*_rows, {200, 160}), "events_table", {translator, "event_log"});
    events_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    events_table->setFixedHeight(410);
    _pagination_frame->setObjectName("pagination_frame");

    style_as_block(this, "events_frame");
    setLayout(
        column({row({block_title({translator, "event_log"}), STRETCH, clear_btn}), events_table, _pagination_frame},
               {.margins = BLOCK_MARGIN, .spacing = 10}));

    // No range check is needed here: _update_pagination_ui disables the previous button on page 1
    // and the next button on the last page.
    connect(_prev_btn, &QPushButton::clicked, this, [this] { _turn_to(_current_page - 1); });
    connect(_next_btn, &QPushButton::clicked, this, [this] { _turn_to(_current_page + 1); });
    follow_language(translator, this, [this] { _set_language(); });
    clear();
}

// The total is worked out once, here, and stays until the next call: 35 events give 4 pages, and
// anything from 91 events up gives 10.
void EventLog::show_first_page(const MonitorItem& monitor, qint64 events_count,
                               const std::vector<MonitorEventRecord>& events)
{
    _monitor_id = monitor.id;
    _monitor_name = monitor.name;
    _total_pages = event_page_count(events_count);
    _show_page(1, events);
    _pagination_frame->show();
}

// The monitor and page numbers stay as they were; with the controls hidden they can't be used to
// turn pages until show_first_page sets them again.
void EventLog::clear()
{
    _rows->setRowCount(0);
    _pagination_frame->hide();
}

void EventLog::_set_language()
{
    _rows->setHorizontalHeaderLabels(
        {_translator.text("table_status"), _translator.text("table_datetime"), _translator.text("table_message")});
    _update_pagination_ui();
}

// Pages count from 1 and offsets from 0: page 3 skips (3 - 1) * 10 = 20 events. The read happens
// before _show_page is entered, so if it throws, the old rows and the old page number both remain
// and the user sees the error in a dialog.
void EventLog::_turn_to(int page)
{
    try {
        _show_page(page, _store.get_monitor_events_records(_monitor_id, EVENTS_PER_PAGE, (page - 1) * EVENTS_PER_PAGE));
    } catch (...) {
        show_error_dialog(this, _translator.text("error"), current_error_text());
    }
}

void EventLog::_show_page(int page, const std::vector<MonitorEventRecord>& events)
{
    _current_page = page;
    // Setting the row count to 0 drops the rows but keeps the header labels, which
    // QStandardItemModel::clear() would remove as well.
    _rows->setRowCount(0);
    for (const MonitorEventRecord& record : events) {
        _rows->appendRow(items_of(event_row(_translator, record, _monitor_name)));
    }
    _update_pagination_ui();
}

// Runs after a page change and after a language change, since the label's text depends on both.
void EventLog::_update_pagination_ui()
{
    _page_label->setText(_translator.text("page_format", {{"current", _current_page}, {"total", _total_pages}}));
    _prev_btn->setEnabled(_current_page > 1);
    _next_btn->setEnabled(_current_page < _total_pages);
}

} // namespace vantrel
