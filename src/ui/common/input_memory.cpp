#include "ui/common/input_memory.h"

#include "core/guard.h"
#include "ui/common/completers.h"

#include <QLineEdit>

namespace vantrel {
namespace {

constexpr char SAVE_FAILED[] = "[输入记忆] 保存失败";

} // namespace

QLineEdit* InputMemory::with_suggestions(QLineEdit* edit, const QString& type) const
{
    auto* completer = new InputCompleter(_inputs, type, type == field_type::PASSWORD);
    completer->attach_to(edit);
    completer->update_suggestions();
    return edit;
}

QLineEdit* InputMemory::with_username_suggestions(QLineEdit* edit) const
{
    auto* completer = new CredentialCompleter(_credentials);
    completer->attach_to(edit);
    QObject::connect(edit, &QLineEdit::textChanged, completer, &CredentialCompleter::update_suggestions);
    return edit;
}

bool InputMemory::remember(const QString& type, const QString& value) const
{
    return guarded(SAVE_FAILED, [&] { _inputs.save_input_history(type, value); });
}

bool InputMemory::remember_login(const QString& username, const QString& password) const
{
    return guarded(SAVE_FAILED, [&] { _credentials.save_credential_pair(username, password); });
}

} // namespace vantrel
