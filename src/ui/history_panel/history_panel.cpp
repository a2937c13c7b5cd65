#include "ui/history_panel/history_panel.h"

#include "core/guard.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/message_box.h"
#include "ui/history_panel/detail_dialog.h"
#include "ui/history_panel/history_card.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QTextCharFormat>

namespace vantrel {
namespace {

constexpr char LOAD_FAILED[] = "[历史记录] 加载失败";
constexpr char DELETE_FAILED[] = "[历史记录] 删除失败";

/// Qt builds a field's calendar when it first opens, and building both at start would cost as much as the rest of the
/// tab. So the weekend is coloured at the first press, before the calendar opens.
class DateEdit : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!std::exchange(_weekend_coloured, true)) {
            // Qt's own pure red can't be read on the dark background.
            QTextCharFormat weekend;
            weekend.setForeground(theme::WARNING);
            for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
                calendarWidget()->setWeekdayTextFormat(day, weekend);
            }
        }
        QDateEdit::mousePressEvent(event);
    }

private:
    bool _weekend_coloured = false;
};

QDateEdit* date_edit(const QString& object_name, const Translated& accessible_name, QDate date)
{
    auto* edit = new DateEdit(date);
    edit->setCalendarPopup(true);
    return named(edit, object_name, accessible_name);
}

} // namespace

HistoryPanel::HistoryPanel(const Translator& translator, CheckHistoryStore& store, const Clock& clock, QWidget* parent)
    : QWidget(parent),
      _translator(translator),
      _store(store),
      _clock(clock),
      _filter_ip_input(
          line_edit("filter_ip_input", {translator, "filter_target"}, {translator, "placeholder_filter_target"})),
      _start_date_edit(date_edit("start_date_edit", {translator, "start_date"}, _today().addMonths(-1))),
      _end_date_edit(date_edit("end_date_edit", {translator, "end_date"}, _today())),
      _cards(new CardList<CheckHistoryRecord>([this](const CheckHistoryRecord& record) { return _make_card(record); })),
      _prev_btn(push_button("prev_btn", {translator, "prev_page"})),
      _page_label(plain_label()),
      _next_btn(push_button("next_btn", {translator, "next_page"}))
{
    named(_cards, _cards->objectName(), {translator, "tab_history"});
    setLayout(column({_make_filter_row(), _cards, _make_bottom_row()}, {.margins = 15, .spacing = 15}));
    follow_language(translator, this, [this] { _set_language(); });
}

void HistoryPanel::load_history()
{
    if (isVisible()) {
        _load_page(_page.current_page);
    }
}

void HistoryPanel::showEvent(QShowEvent* /*event*/)
{
    load_history();
}

QLayout* HistoryPanel::_make_filter_row()
{
    const auto apply_filter = [this] { _turn_to(0); };
    connect(_filter_ip_input, &QLineEdit::textChanged, this, apply_filter);
    connect(_start_date_edit, &QDateEdit::dateChanged, this, apply_filter);
    connect(_end_date_edit, &QDateEdit::dateChanged, this, [this](QDate last_day) {
        _ends_today = last_day == _today();
        _turn_to(0);
    });
    return row({
        plain_label({_translator, "filter_target"}),
        _filter_ip_input,
        plain_label({_translator, "start_date"}),
        _start_date_edit,
        plain_label({_translator, "end_date"}),
        _end_date_edit,
    });
}

QLayout* HistoryPanel::_make_bottom_row()
{
    _page_label->setObjectName("page_label");
    // In a small window the end of this text gives way, and not the buttons.
    _page_label->setMinimumWidth(1);
    QPushButton* refresh_btn = push_button("refresh_btn", {_translator, "refresh"});
    // The window's sheet colours the button by this name.
    QPushButton* clear_all_btn = push_button("danger", {_translator, "clear_history"});
    connect(_prev_btn, &QPushButton::clicked, this, [this] { _turn_to(_page.current_page - 1); });
    connect(_next_btn, &QPushButton::clicked, this, [this] { _turn_to(_page.current_page + 1); });
    connect(refresh_btn, &QPushButton::clicked, this, &HistoryPanel::load_history);
    connect(clear_all_btn, &QPushButton::clicked, this, &HistoryPanel::_clear_all);
    return row({STRETCH, _prev_btn, _page_label, _next_btn, Space{30}, refresh_btn, clear_all_btn});
}

QWidget* HistoryPanel::_make_card(const CheckHistoryRecord& record)
{
    auto* card = new HistoryCard(record, _translator, _today());
    const auto open_detail = [this](const CheckHistoryRecord& shown) { show_detail(shown, _translator, this); };
    // Queued, because a check that ends while a dialog is open replaces every card.
    connect(card, &HistoryCard::delete_requested, this, &HistoryPanel::_delete_record, Qt::QueuedConnection);
    connect(card, &HistoryCard::detail_requested, this, open_detail, Qt::QueuedConnection);
    connect(card, &HistoryCard::recheck_requested, this, &HistoryPanel::recheck_requested, Qt::QueuedConnection);
    return card;
}

QDate HistoryPanel::_today() const
{
    return to_local_time(_clock.wall_now()).date();
}

void HistoryPanel::_set_language()
{
    _update_pagination();
    load_history();
}

void HistoryPanel::_follow_today()
{
    // The program stays open for months, and would hide every check since the first midnight.
    if (const QDate today = _today(); _ends_today && _end_date_edit->date() < today) {
        const QSignalBlocker keep_the_page(_end_date_edit);
        _end_date_edit->setDate(today);
    }
}

bool HistoryPanel::_load_page(qint64 page)
{
    _follow_today();
    return guarded(LOAD_FAILED, [&] {
        const CheckHistoryFilter filter =
            history_filter(_filter_ip_input->text(), _start_date_edit->date(), _end_date_edit->date());
        _page = read_history_page(_store, filter, page);
        _cards->set_values(_page.records);
        _update_pagination();
    });
}

void HistoryPanel::_turn_to(qint64 page)
{
    if (_load_page(page)) {
        _cards->scroll_to_top();
    }
}

void HistoryPanel::_update_pagination()
{
    const QString pages =
        _translator.text("total_pages_format", {{"current", _page.current_page + 1}, {"total", _page.total_pages()}});
    _page_label->setText(pages + " (" + _translator.text("total_records_format", {{"count", _page.total_records}}) +
                         u')');
    _prev_btn->setEnabled(_page.current_page > 0);
    _next_btn->setEnabled(_page.current_page < _page.total_pages() - 1);
}

void HistoryPanel::_delete_record(qint64 record_id)
{
    guarded(DELETE_FAILED, [&] {
        if (ask_yes_no(_translator, _translator.text("confirm_delete"), _translator.text("confirm_delete_msg")) &&
            _store.delete_check_record(record_id)) {
            load_history();
        }
    });
}

void HistoryPanel::_clear_all()
{
    guarded(DELETE_FAILED, [&] {
        if (ask_yes_no(_translator, _translator.text("confirm_clear_all"), _translator.text("confirm_clear_all_msg"))) {
            _store.clear_check_history();
            load_history();
        }
    });
}

} // namespace vantrel
