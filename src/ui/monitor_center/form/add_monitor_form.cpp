/*
 * Builds a form from several sections, gathers their fields into one input, checks it and stores
 * it. Whether saving adds or updates depends on one optional id, which is set in the constructor
 * and not changed later. A save runs from the button through reading, validation and storing to a
 * confirmation, and ends with a signal that carries the id; a failure on the way shows a dialog
 * and leaves the fields as they were. A change of type or URL comes from the general section and
 * is passed on to the parts that depend on it.
 */
#include "ui/monitor_center/form/add_monitor_form.h"

#include "core/guard.h"
#include "monitor/form_rules.h"
#include "store/monitor_store.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/message_box.h"
#include "ui/monitor_center/form/general_section.h"
#include "ui/monitor_center/form/group_section.h"
#include "ui/monitor_center/form/option_sections.h"
#include "ui/monitor_center/form/tags_section.h"

namespace vantrel {
namespace {

constexpr int SECTION_SPACING = 20;

const char* title_key(bool has_monitor, bool is_clone)
{
    // Asked first because a clone normally comes with a monitor too, and would otherwise be titled
    // as an edit.
    if (is_clone) {
        return "clone_monitor";
    }
    return has_monitor ? "edit_monitor" : "add_monitor";
}

} // namespace

AddMonitorForm::AddMonitorForm(const Translator& translator, MonitorStore& monitors, GroupManager& groups,
                               const std::optional<MonitorItem>& monitor, bool is_clone, QWidget* parent)
    : QWidget(parent), _translator(translator), _monitors(monitors)
{
    // The reads may throw, so they come before any widget that has no parent yet.
    const QStringList stored_tags = known_tags(monitors.get_monitor_items());
    const std::vector<MonitorGroup> stored_groups = groups.get_monitor_groups();

    if (monitor && !is_clone) {
        // A clone leaves the id empty, so _store adds a monitor, although the fields below start
        // from the one that was copied.
        _edited_id = monitor->id;
    }
    // A default item stands in when no monitor is given, so adding, editing and cloning fill the
    // sections in the same way.
    const MonitorItem start = monitor.value_or(MonitorItem());
    _general = new GeneralSection(translator, start);
    _advanced = new AdvancedSection(translator, start);
    _http = new HttpSection(translator, start);
    _validation = new ValidationSection(translator, start);
    _desc_edit = FormFields(translator).text_box("desc_edit", "description", translator.text("enter_description"), 80);
    _desc_edit->setPlainText(start.description);
    _group = new GroupSection(translator, groups, stored_groups, start.group_id);
    _tags = new TagsSection(translator, stored_tags, prefilled_tags(start));

    QLabel* title_label =
        plain_label(translator.text(title_key(monitor.has_value(), is_clone)), theme::heading(theme::FOREGROUND, 20));
    title_label->setObjectName("title_label");
    QPushButton* cancel_btn = push_button("cancel_btn", translator.text("cancel"), theme::cancel_button());
    QPushButton* save_btn = push_button("save_btn", translator.text("save"), theme::save_button());
    QScrollArea* body = scroll_area(_build_body());
    body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body->setFocusPolicy(Qt::NoFocus);

    setObjectName("add_monitor_form");
    setLayout(column({row({title_label, STRETCH, cancel_btn, save_btn}, {.spacing = 10}), body},
                     {.margins = 20, .spacing = 20}));

    connect(cancel_btn, &QPushButton::clicked, this, &AddMonitorForm::cancelled);
    connect(save_btn, &QPushButton::clicked, this, &AddMonitorForm::_on_save);
    connect(_general, &GeneralSection::target_changed, this, &AddMonitorForm::_on_target_changed);
    // The sections were filled before the signal was connected, so the first adjustment is made by
    // hand. It must follow _build_body, as _http_options is null until then.
    _on_target_changed();
}

MonitorInput AddMonitorForm::get_form_data() const
{
    // Starts from a default definition, not from the edited monitor, so a field that nothing below
    // writes goes to the store with its default.
    MonitorDefinition monitor;
    _general->read_into(monitor);
    _advanced->read_into(monitor);
    _http->read_into(monitor);
    _validation->read_into(monitor);
    monitor.description = _desc_edit->toPlainText();
    monitor.tags = _tags->tags();
    // The group is handed on by name, not by id.
    return {with_trimmed_targets(monitor), _group->group_name()};
}

QWidget* AddMonitorForm::_build_body()
{
    const FormFields fields(_translator);
    // One frame holds both sections and their titles, so a single setVisible hides them together.
    _http_options =
        frame(column({fields.section_title("http_options"), _http, fields.section_title("validation"), _validation},
                     {.margins = 0, .spacing = SECTION_SPACING}));

    QLayout* left_column = column(
        {fields.section_title("general"), _general, Space{10}, fields.section_title("advanced"), _advanced, STRETCH},
        {.spacing = SECTION_SPACING});
    // The stretch takes the spare height, so the HTTP options stay at the top beside a taller left
    // column.
    QLayout* right_column = column({_http_options, STRETCH});
    return frame(column(
        {
            row({{left_column, 1}, {right_column, 1}}, {.spacing = 30}),
            fields.section_title("description"),
            _desc_edit,
            fields.section_title("monitor_group"),
            _group,
            fields.section_title("tags"),
            _tags,
        },
        {.margins = 20, .spacing = SECTION_SPACING}));
}

void AddMonitorForm::_on_target_changed()
{
    _http_options->setVisible(_general->monitor_type() == MonitorType::http);
    _advanced->adapt_to(_general->monitor_type(), _general->url());
}

void AddMonitorForm::_on_save()
{
    const MonitorInput input = get_form_data();
    QStringList problems;
    // Collects all the problems before showing them, one to a line, so the user can correct them
    // in one go.
    for (const QString& key : validate_form(input)) {
        problems << _translator.text(key);
    }
    if (!problems.isEmpty()) {
        show_error_dialog(this, _translator.text("validation_error"), problems.join(u'\n'));
        return;
    }

    MonitorId monitor_id = 0;
    // An exception must not leave a slot that Qt calls, so everything that storing throws ends
    // here. The error text is fetched inside the handler, while the exception is still the current
    // one.
    try {
        monitor_id = _store(input);
    } catch (...) {
        show_error_dialog(this, _translator.text("error"), current_error_text());
        return;
    }
    // The test is whether an id is present, not what it is, so an id of 0 would still count as an
    // update.
    show_info_dialog(_translator.text(_edited_id ? "monitor_updated" : "monitor_added"), _translator.text("success"),
                     this);
    // Comes last because the owner takes the form away in answer to it.
    emit saved(monitor_id);
}

MonitorId AddMonitorForm::_store(const MonitorInput& input)
{
    if (!_edited_id) {
        return _monitors.add_monitor_item(input);
    }
    if (!_monitors.update_monitor_item(*_edited_id, input)) {
        // Turns a monitor that is no longer there into an exception, so _on_save has one path for
        // all failures to store.
        throw Error(_translator.text("monitor_not_found"));
    }
    return *_edited_id;
}

} // namespace vantrel
