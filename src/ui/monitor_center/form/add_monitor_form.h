#pragma once

#include "core/monitor_item.h"
#include "core/translator.h"

#include <QWidget>

class QTextEdit;

namespace vantrel {

class AdvancedSection;
class GeneralSection;
class GroupManager;
class GroupSection;
class HttpSection;
class MonitorStore;
class TagsSection;
class ValidationSection;

/// Adds, edits or clones one monitor. It is made for one use and never closes itself: its owner takes it away, with
/// `deleteLater`, after either signal.
class AddMonitorForm : public QWidget {
    Q_OBJECT

public:
    /// Starts from `monitor` when one is given. Saving updates that monitor, or with `is_clone` adds a new one.
    /// Throws a StoreError when the groups and tags can't be read.
    AddMonitorForm(const Translator& translator, MonitorStore& monitors, GroupManager& groups,
                   const std::optional<MonitorItem>& monitor = {}, bool is_clone = false, QWidget* parent = nullptr);

    /// Every field, also those that the chosen type hides.
    MonitorInput get_form_data() const;

signals:
    /// The monitor is stored, and the user has closed the confirmation.
    void saved(vantrel::MonitorId monitor_id);
    void cancelled();

private:
    QWidget* _build_body();
    void _on_target_changed();
    void _on_save();
    MonitorId _store(const MonitorInput& input);

    const Translator& _translator;
    MonitorStore& _monitors;
    /// No value when saving adds a monitor.
    std::optional<MonitorId> _edited_id;

    GeneralSection* _general;
    AdvancedSection* _advanced;
    HttpSection* _http;
    ValidationSection* _validation;
    QTextEdit* _desc_edit;
    GroupSection* _group;
    TagsSection* _tags;
    QWidget* _http_options = nullptr;
};

} // namespace vantrel
