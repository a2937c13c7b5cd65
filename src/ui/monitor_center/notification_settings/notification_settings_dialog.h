#pragma once

#include "core/notification_config.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace vantrel {

class NotificationConfigStore;
class SettingsSection;

/// Edits the alert channels. `exec` returns Accepted only when the new configuration has been stored. Its texts are
/// Chinese in both languages.
class NotificationSettingsDialog : public QDialog {
    Q_OBJECT

public:
    /// The controls start from the stored configuration, with `settings` laid over it.
    explicit NotificationSettingsDialog(NotificationConfigStore& store, QWidget* parent = nullptr,
                                        const NotificationOverrides& settings = {});

private:
    QWidget* _build_content();
    SettingsSection* _build_email_section();
    void _on_notification_type_changed(int index);
    void _on_save();

    NotificationConfigStore& _store;
    NotificationConfig _draft;
    QComboBox* _notification_type_combo = nullptr;
    QLineEdit* _email_smtp_port_input = nullptr;
    SettingsSection* _email_section = nullptr;
    /// One for each entry of the type box.
    QList<SettingsSection*> _channel_sections;
};

} // namespace vantrel
