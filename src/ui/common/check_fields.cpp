#include "ui/common/check_fields.h"

#include <QFormLayout>

namespace vantrel {
namespace {

QLineEdit* add_row(QFormLayout* form, const QString& object_name, const Translated& label,
                   const Translated& placeholder)
{
    QLineEdit* edit = line_edit(object_name, label, placeholder);
    form->addRow(plain_label(label), edit);
    return edit;
}

} // namespace

QLineEdit* port_list_input(const QString& object_name, const Translator& translator, const InputMemory& memory)
{
    QLineEdit* edit = line_edit(object_name, {translator, "label_port"}, {translator, "placeholder_ports"});
    edit->setText("22,80,443,3389");
    return memory.with_suggestions(edit, field_type::PORT);
}

SshAccountFields::SshAccountFields(QFormLayout* form, const QString& prefix, const Translator& translator,
                                   const InputMemory& memory)
    : user_input(
          add_row(form, prefix + "_ssh_user", {translator, "label_username"}, {translator, "placeholder_username"})),
      password_input(
          add_row(form, prefix + "_ssh_pass", {translator, "label_password"}, {translator, "placeholder_password"})),
      port_input(
          add_row(form, prefix + "_ssh_port", {translator, "label_ssh_port"}, {translator, "placeholder_ssh_port"}))
{
    password_input->setEchoMode(QLineEdit::Password);
    port_input->setText("22");
    memory.with_username_suggestions(user_input);
    memory.with_suggestions(password_input, field_type::PASSWORD);
    memory.with_suggestions(port_input, field_type::SSH_PORT);
}

} // namespace vantrel
