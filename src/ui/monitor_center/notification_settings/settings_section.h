#pragma once

#include "core/notification_config.h"

#include <QFrame>
#include <QLineEdit>

class QCheckBox;
class QVBoxLayout;

namespace vantrel {

/// One titled block of the notification settings. It is filled from top to bottom, and each control writes what the
/// user changes into its field of the draft.
class SettingsSection : public QFrame {
public:
    using Flag = bool NotificationConfig::*;

    struct Input {
        QString object_name;
        QString label;
        QString placeholder;
        QString NotificationConfig::* field;
        QLineEdit::EchoMode echo_mode = QLineEdit::Normal;
    };

    /// The draft must outlive the section's use.
    SettingsSection(const QString& object_name, const QString& title, NotificationConfig& draft);

    void add_option(const QString& object_name, const QString& text, Flag field);
    /// The inputs that are added after it are enabled only while it is checked.
    void add_switch(const QString& object_name, const QString& text, Flag field);
    /// The draft gets the text without the white space around it.
    void add_input(const Input& input);
    /// The mail server's port and the SSL option. Returns the port's input, whose text may be no number and so doesn't
    /// go into the draft.
    QLineEdit* add_smtp_port_row();
    void add_hint(const QString& text);

private:
    QCheckBox* _check_box(const QString& object_name, const QString& text, Flag field, const QString& style);
    QLineEdit* _line_edit(const QString& object_name, const QString& label, const QString& placeholder);
    void _follow_switch(QWidget* input);

    NotificationConfig& _draft;
    QVBoxLayout* _layout;
    QCheckBox* _switch = nullptr;
};

} // namespace vantrel
