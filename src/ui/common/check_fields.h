#pragma once

#include "ui/common/controls.h"
#include "ui/common/input_memory.h"

class QFormLayout;

// The fields that the quick check and the batch IP check both have.
namespace vantrel {

/// A list of ports, which starts out as the usual four.
QLineEdit* port_list_input(const QString& object_name, const Translator& translator, const InputMemory& memory);

/// User name, password and port, named "<prefix>_ssh_user", "<prefix>_ssh_pass" and "<prefix>_ssh_port".
struct SshAccountFields {
    /// Appends the three rows to the form, which owns the fields.
    SshAccountFields(QFormLayout* form, const QString& prefix, const Translator& translator, const InputMemory& memory);

    // What the fields hold, trimmed.
    QString username() const { return user_input->text().trimmed(); }
    QString password() const { return password_input->text().trimmed(); }
    QString port_text() const { return port_input->text().trimmed(); }

    QLineEdit* const user_input;
    QLineEdit* const password_input;
    QLineEdit* const port_input;
};

} // namespace vantrel
