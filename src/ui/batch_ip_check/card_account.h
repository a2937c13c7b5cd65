#pragma once

#include "remote/remote.h"

#include <QString>

namespace vantrel {

/// An SSH account as it stands in three fields.
struct AccountTexts {
    QString username;
    QString password;
    QString ssh_port;

    /// Only with both a user name and a password can a host be rebooted.
    bool is_complete() const { return !username.isEmpty() && !password.isEmpty(); }
    qint64 port() const { return parse_ssh_port(ssh_port); }
};

/// The account of one card, with all that the user can do to it. It outlives the card's widgets.
struct CardAccount {
    enum class Section { untouched, open, closed };

    explicit CardAccount(const AccountTexts& account)
        : global{account.username, account.password, QString::number(account.port())}, custom(global)
    {
    }

    bool is_modified() const
    {
        return custom.username != global.username || custom.password != global.password ||
               custom.port() != global.port();
    }

    /// What the card was created with.
    AccountTexts global;
    /// What its fields hold: the account in force.
    AccountTexts custom;
    Section section = Section::untouched;
};

} // namespace vantrel
