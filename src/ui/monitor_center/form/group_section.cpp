/*
 * Picks a monitor's group from a list and can add a group on the spot. The constructor fills the
 * list from the stored groups; Enter and the add button lead to the same slot. That slot stores
 * the group before it touches the list, so a new entry appears only once the manager has accepted
 * it.
 */
#include "ui/monitor_center/form/group_section.h"

#include "core/guard.h"
#include "ui/common/message_box.h"

namespace vantrel {

GroupSection::GroupSection(const Translator& translator, GroupManager& groups, const std::vector<MonitorGroup>& stored,
                           std::optional<GroupId> chosen)
    : _translator(translator), _groups(groups)
{
    const FormFields fields(translator);
    _group_combo = fields.combo("group_combo", "monitor_group", {translator.text("none_display")});
    _group_edit = fields.line("group_edit", "enter_group_name", translator.text("enter_group_name"));
    QPushButton* add_group_btn = fields.add_button("add_group_btn");
    setLayout(picker_row(_group_combo, _group_edit, add_group_btn));

    for (const MonitorGroup& group : stored) {
        _group_combo->addItem(group.name);
        // An empty `chosen` equals no id, so the list then stays on its first entry.
        if (group.id == chosen) {
            _group_combo->setCurrentIndex(_group_combo->count() - 1);
        }
    }

    connect(_group_edit, &QLineEdit::returnPressed, this, &GroupSection::_on_add_group);
    connect(add_group_btn, &QPushButton::clicked, this, &GroupSection::_on_add_group);
}

QString GroupSection::group_name() const
{
    // By position, since a group may be named like the first entry.
    return _group_combo->currentIndex() > 0 ? _group_combo->currentText() : QString();
}

void GroupSection::_on_add_group()
{
    const QString name = _group_edit->text().trimmed();
    if (name.isEmpty()) {
        return;
    }
    try {
        if (_groups.get_monitor_group_by_name(name)) {
            // Thrown to reach the handler below, so a duplicate name and a failed write end in the
            // same dialog, with the typed text kept.
            throw Error(_translator.text("group_exists"));
        }
        _groups.add_monitor_group(name);
    } catch (...) {
        show_error_dialog(this, _translator.text("error"), current_error_text());
        return;
    }
    _group_edit->clear();
    _group_combo->addItem(name);
    _group_combo->setCurrentIndex(_group_combo->count() - 1);
}

} // namespace vantrel
