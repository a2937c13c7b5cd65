#pragma once

#include "ui/batch_ip_check/batch_result_card.h"
#include "ui/common/batch_panel.h"
#include "ui/common/card_list.h"
#include "ui/common/check_fields.h"

#include <vector>

class QCheckBox;

namespace vantrel {

class AddressListEdit;

/// The batch IP tab. It checks a list of addresses ten at a time, and shows their cards when all are done.
class BatchIpCheckPanel : public BatchPanel {
    Q_OBJECT

public:
    BatchIpCheckPanel(const Translator& translator, const InputMemory& memory, QWidget* parent = nullptr);

    bool has_data() const override;
    /// One for each card, in their order.
    QList<CheckResult> get_all_results() const;
    void open_share_dialog() override;

    /// Ends the run with a card for each result.
    void handle_finish(const std::vector<CheckResult>& results);

signals:
    /// At the end of every run, with the results in the order in which their checks finished.
    void check_completed(const QList<vantrel::CheckResult>& results);
    /// A card's reboot button was clicked. It is emitted outside the card's handler, so a receiver may open dialogs.
    void reboot_requested(const vantrel::RemoteLogin& login);

private:
    void start_run() override;
    /// Tells the user what is wrong with a list that it refuses.
    bool _accept_entries(const QStringList& entries) const;
    void _remember_global_fields() const;
    AccountTexts _form_account() const;
    void _show_import_failure(const QString& error) const;
    QWidget* _make_card(const BatchResult& result);

    InputMemory _memory;
    AddressListEdit* _batch_ip_text;
    QLineEdit* _batch_port_input;
    QFormLayout* _global_form;
    SshAccountFields _ssh;
    QCheckBox* _use_global_config_check;
    CardList<BatchResult>* _cards;
    /// The global account as it was when the run started; empty when the run does not use it.
    AccountTexts _run_account;
};

} // namespace vantrel
