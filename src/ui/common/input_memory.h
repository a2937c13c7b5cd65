#pragma once

#include "store/credential_store.h"
#include "store/input_history_store.h"

class QLineEdit;

namespace vantrel {

/// How a tab's fields remember what was typed. It only refers to the stores, so it is passed by value. A store that
/// fails costs a console line, and never an exception.
class InputMemory {
public:
    InputMemory(InputHistoryStore& inputs, CredentialStore& credentials) : _inputs(inputs), _credentials(credentials) {}

    /// Lets the field offer the remembered values of a `field_type`, and returns it. Passwords are never offered.
    QLineEdit* with_suggestions(QLineEdit* edit, const QString& type) const;
    /// The same with the user names of the remembered logins.
    QLineEdit* with_username_suggestions(QLineEdit* edit) const;

    /// Blank values are left out. False when the store failed.
    bool remember(const QString& type, const QString& value) const;
    bool remember_login(const QString& username, const QString& password) const;

private:
    InputHistoryStore& _inputs;
    CredentialStore& _credentials;
};

} // namespace vantrel
