#include "ui/common/completers.h"

#include "core/guard.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStringListModel>
#include <QTimer>

namespace vantrel {
namespace {

constexpr int SUGGESTION_LIMIT = 20;

bool enters_field(const QEvent& event)
{
    if (event.type() != QEvent::FocusIn) {
        return false;
    }
    // A field gets the focus back whenever its list closes; opening the list then would make it impossible to close.
    const bool returns_from_popup = static_cast<const QFocusEvent&>(event).reason() == Qt::PopupFocusReason;
    // The list would cover the context menu.
    const bool is_right_click = QGuiApplication::mouseButtons().testFlag(Qt::RightButton);
    return !returns_from_popup && !is_right_click;
}

} // namespace

MemoryCompleter::MemoryCompleter() : _model(new QStringListModel(this))
{
    setFilterMode(Qt::MatchContains);
    setCompletionMode(PopupCompletion);
    setCaseSensitivity(Qt::CaseInsensitive);
    setModel(_model);
}

void MemoryCompleter::attach_to(QLineEdit* edit)
{
    _edit = edit;
    setParent(edit);
    edit->setCompleter(this);
    edit->installEventFilter(this);
}

bool MemoryCompleter::update_suggestions(const QString& partial_text)
{
    return guarded("[输入记忆] 读取失败", [&] { _model->setStringList(_load(partial_text, SUGGESTION_LIMIT)); });
}

void MemoryCompleter::handle_focus_in(const QLineEdit* edit)
{
    const QString text = edit != nullptr ? edit->text() : QString();
    if (update_suggestions(text) && _model->rowCount() > 0) {
        setCompletionPrefix(text);
        complete();
    }
}

bool MemoryCompleter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _edit && enters_field(*event)) {
        // The field's own handling comes first. By then its window may have gone to the tray.
        QTimer::singleShot(0, this, [this] {
            if (_edit->hasFocus() && _edit->isVisible()) {
                handle_focus_in(_edit);
            }
        });
    }
    return QCompleter::eventFilter(watched, event);
}

InputCompleter::InputCompleter(const InputHistoryStore& store, QString type, bool is_password)
    : _store(store), _field_type(std::move(type)), _is_password(is_password)
{
}

QStringList InputCompleter::_load(const QString& partial_text, int limit) const
{
    return _is_password ? QStringList() : _store.get_input_suggestions(_field_type, partial_text, limit);
}

QStringList CredentialCompleter::_load(const QString& partial_text, int limit) const
{
    QStringList usernames;
    for (const CredentialPair& pair : _store.get_credential_suggestions(partial_text, limit)) {
        usernames << pair.username;
    }
    return usernames;
}

} // namespace vantrel
