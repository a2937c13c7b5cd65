/*
 * Builds the left column and connects its controls to the list model. A change in either combo box
 * or in the search text hands the model a complete new filter, and when the model reports changed
 * monitors, the counts flow back into the combo boxes. A toggled group goes from the list straight
 * to the model. The list's other signals are left to the owner, who reaches them through list().
 */
#include "ui/monitor_center/list_column.h"

#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/resources.h"
#include "ui/monitor_center/filter_combo.h"
#include "ui/monitor_center/icon_button.h"
#include "ui/monitor_center/notification_bell.h"

namespace vantrel {
namespace {

// Qt style sheets write the `::` of a namespaced class as `--`. The sheet is set on the column and
// also applies to the widgets inside it, which is how the line edit and the list's scroll bar get
// their looks.
constexpr char COLUMN_SHEET[] = R"(
    vantrel--ListColumn { background-color: $PANEL; border-radius: 8px; }
    QLineEdit {
        background-color: $BLOCK; border: 1px solid $BORDER; border-radius: 6px; padding: 3px 8px;
        color: $FOREGROUND; font-size: 11px; min-width: 150px;
    }
    QLineEdit:hover, QLineEdit:focus { border-color: $ACCENT; }
    QScrollBar:vertical { width: 6px; }
    QScrollBar:vertical, QScrollBar::handle:vertical { border-radius: 3px; }
)";

QIcon image(const QString& file_name)
{
    return QIcon(resource_path("static/img/" + file_name));
}

// The button is made without a parent; it gets one when the column's layout is installed.
QPushButton* title_button(const QString& object_name, const Translated& tool_tip)
{
    QPushButton* button = named(new QPushButton, object_name, tool_tip);
    set_tool_tip(button, tool_tip);
    return button;
}

} // namespace

ListColumn::ListColumn(const Translator& translator, MonitorListModel& model,
                       NotificationConfigStore& notification_config, QWidget* parent)
    : QFrame(parent), _translator(translator), _model(model)
{
    // The sheet comes first and the larger widgets are made in their place: a styled widget is styled again when it
    // moves, and when a widget above it gets a new sheet.
    setStyleSheet(theme::sheet(COLUMN_SHEET));
    _toggle_all_btn = push_button("toggle_all_btn", QString());
    _status_combo = new StatusCombo(translator, this);
    _tag_combo = new TagCombo(translator, this);
    _search_edit = line_edit("search_edit", {translator, "search_monitor"}, {translator, "search_monitor"});
    // The group spacing of 8 equals BAR_SPACING, so the gaps in this list are the same between
    // bars and around headers.
    _list = new MonitorListView(translator, model, 8, this);
    QLabel* title = plain_label({translator, "monitor_list", "📈 "}, theme::heading(theme::FOREGROUND));
    QPushButton* search_btn = title_button("search_btn", {translator, "search_monitor"});
    search_btn->setText("🔍");
    style_icon_button(*search_btn, 22, {.color = theme::FOREGROUND, .size = 14});
    auto* bell = new NotificationBell(translator, notification_config, this);
    QPushButton* add_btn = title_button("add_btn", {translator, "add_monitor"});
    add_btn->setIcon(image("plus-cross.png"));
    style_icon_button(*add_btn, 24);
    style_icon_button(*_toggle_all_btn, 24);
    // A layout gives a hidden widget no room, so the search row takes up no space until the search
    // button shows it.
    _search_edit->hide();

    setLayout(column(
        {
            row({title, search_btn, STRETCH, bell, add_btn, _toggle_all_btn}, {.spacing = 4}),
            row({{_status_combo, 1}, {_tag_combo, 1}}, {.spacing = 8}),
            _search_edit,
            {_list, 1},
        },
        {.margins = Margins(15, 15, 15, 0), .spacing = 10}));
    setMinimumWidth(250);
    // By default Qt moves the focus in the order of creation, which differs here from the order on
    // screen.
    set_tab_order({search_btn, bell, add_btn, _toggle_all_btn, _status_combo, _tag_combo, _search_edit, _list});

    connect(search_btn, &QPushButton::clicked, this, &ListColumn::_toggle_search_box);
    connect(add_btn, &QPushButton::clicked, this, &ListColumn::add_clicked);
    connect(_toggle_all_btn, &QPushButton::clicked, this, &ListColumn::_toggle_all_groups);
    connect(_status_combo, &QComboBox::currentIndexChanged, this, &ListColumn::_apply_filters);
    connect(_tag_combo, &QComboBox::currentIndexChanged, this, &ListColumn::_apply_filters);
    connect(_search_edit, &QLineEdit::textChanged, this, &ListColumn::_apply_filters);
    connect(_list, &MonitorListView::group_toggled, &model, &MonitorListModel::toggle_group);
    connect(&model, &MonitorListModel::monitors_changed, this, &ListColumn::_update_filter_counts);
    // The combo boxes and the button hold translated text, so both are filled again for a new
    // language.
    follow_language(translator, this, [this] {
        _update_filter_counts();
        _update_toggle_all_btn();
    });
}

// Asks isHidden and not isVisible: a widget that was never hidden itself still counts as not
// visible while its window is closed. The focus moves to the box when it opens, so that the user
// can type at once.
void ListColumn::_toggle_search_box()
{
    // A hidden search text goes on filtering.
    _search_edit->setVisible(_search_edit->isHidden());
    if (!_search_edit->isHidden()) {
        _search_edit->setFocus();
    }
}

// Serves all three inputs. The model gets the whole filter each time, so the two values that
// didn't change have to be read along with the one that did.
void ListColumn::_apply_filters()
{
    _model.set_filter(
        {.search_text = _search_edit->text(), .status = _status_combo->status(), .tag = _tag_combo->tag()});
}

void ListColumn::_update_filter_counts()
{
    const FilterCounts counts = count_for_filters(_model.monitors());
    _status_combo->set_counts(counts);
    _tag_combo->set_counts(counts);
}

void ListColumn::_toggle_all_groups()
{
    // The model decides the direction, and its answer is kept because the button has to be
    // labelled again when the language changes.
    _has_collapsed_all = _model.toggle_all_groups();
    _update_toggle_all_btn();
}

// The button offers the opposite of the last action: after collapsing everything it reads
// "expand_all". It shows just an icon, so the accessible name is what a screen reader has to go
// by.
void ListColumn::_update_toggle_all_btn()
{
    const QString offer = _has_collapsed_all ? _translator.text("expand_all") : _translator.text("collapse_all");
    _toggle_all_btn->setIcon(image(_has_collapsed_all ? "expand-up.png" : "expand-down.png"));
    _toggle_all_btn->setAccessibleName(offer);
    set_tool_tip(_toggle_all_btn, offer);
}

} // namespace vantrel
