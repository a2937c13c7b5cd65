#pragma once

#include "core/status_text.h"
#include "core/translator.h"
#include "ui/batch_ip_check/card_account.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace vantrel {

class AccountSection;

/// All that a card shows.
struct BatchResult {
    CheckResult check;
    CardAccount account;
};

/// One host of a batch: its network status, its open and closed ports, and the account with which it can be rebooted.
class BatchResultCard : public QFrame {
    Q_OBJECT

public:
    BatchResultCard(const BatchResult& result, const Translator& translator, QWidget* parent = nullptr);

    /// With the account as the user has left it.
    BatchResult result() const;

signals:
    void account_changed();
    void delete_requested();
    /// With the account in force at the moment of the click.
    void reboot_requested(const vantrel::RemoteLogin& login);

private:
    void _update_reboot_button_visibility();
    void _request_reboot();

    CheckResult _check;
    AccountSection* _account_group;
    QLabel* _modified_star;
    QPushButton* _reboot_btn;
    QLabel* _no_ssh_label;
};

} // namespace vantrel
