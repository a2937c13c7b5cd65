#pragma once

#include "store/credential_store.h"
#include "store/input_history_store.h"

#include <QCompleter>

class QLineEdit;
class QStringListModel;

namespace vantrel {

/// Offers what was entered before: the list pops up when its field is entered, and typing narrows it.
class MemoryCompleter : public QCompleter {
public:
    /// Makes this the field's completer, and the field its owner.
    void attach_to(QLineEdit* edit);

    /// Reloads the list with the newest entries that contain the text. When the store can't be read, the list stays as
    /// it is and the result is false.
    bool update_suggestions(const QString& partial_text = {});
    void handle_focus_in(const QLineEdit* edit);

protected:
    MemoryCompleter();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    virtual QStringList _load(const QString& partial_text, int limit) const = 0;

    QStringListModel* _model;
    QLineEdit* _edit = nullptr;
};

/// The remembered values of one `field_type`. For a password field it never offers anything.
class InputCompleter : public MemoryCompleter {
public:
    InputCompleter(const InputHistoryStore& store, QString type, bool is_password = false);

private:
    QStringList _load(const QString& partial_text, int limit) const override;

    const InputHistoryStore& _store;
    QString _field_type;
    bool _is_password;
};

/// The user names of the remembered SSH logins. Picking one fills in no password.
class CredentialCompleter : public MemoryCompleter {
public:
    explicit CredentialCompleter(const CredentialStore& store) : _store(store) {}

private:
    QStringList _load(const QString& partial_text, int limit) const override;

    const CredentialStore& _store;
};

} // namespace vantrel
