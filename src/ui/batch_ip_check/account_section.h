#pragma once

#include "core/translator.h"
#include "ui/batch_ip_check/card_account.h"

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace vantrel {

/// The part of a card that folds out to edit the card's own SSH account.
class AccountSection : public QGroupBox {
    Q_OBJECT

public:
    AccountSection(CardAccount account, const Translator& translator);

    const CardAccount& account() const { return _account; }

signals:
    void account_changed();

private:
    void _add_content();
    void _toggle_account_section();
    void _on_account_changed();
    void _fill_fields(const AccountTexts& texts);
    void _update_header();

    const Translator& _translator;
    CardAccount _account;
    QPushButton* _account_header;
    /// Built when the section is first opened, which most never are.
    QWidget* _account_content = nullptr;
    QLineEdit* _custom_user_edit = nullptr;
    QLineEdit* _custom_pass_edit = nullptr;
    QLineEdit* _custom_ssh_port_edit = nullptr;
};

} // namespace vantrel
