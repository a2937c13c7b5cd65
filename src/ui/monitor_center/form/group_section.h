#pragma once

#include "store/group_manager.h"
#include "ui/monitor_center/form/form_fields.h"

namespace vantrel {

/// Chooses a monitor's group, or creates one. A new group is stored at once, whatever becomes of the form.
class GroupSection : public QWidget {
public:
    GroupSection(const Translator& translator, GroupManager& groups, const std::vector<MonitorGroup>& stored,
                 std::optional<GroupId> chosen);

    /// Empty for no group.
    QString group_name() const;

private:
    void _on_add_group();

    const Translator& _translator;
    GroupManager& _groups;
    QComboBox* _group_combo;
    QLineEdit* _group_edit;
};

} // namespace vantrel
