#pragma once

#include "check/network_checker.h"
#include "core/single_result_data.h"
#include "remote/remote.h"
#include "ui/common/check_fields.h"
#include "ui/common/tab_worker.h"

#include <QWidget>

namespace vantrel {

class QuickResultView;
class ToastWidget;

/// The first tab: checks one target's reachability, ports and URL.
class QuickCheckPanel : public QWidget {
    Q_OBJECT

public:
    QuickCheckPanel(const Translator& translator, const InputMemory& memory, QWidget* parent = nullptr);

    /// Does nothing while a check runs.
    void start_check();
    /// Remembers the typed login and requests the reboot of the typed target, which need not have been checked.
    void reboot_device();

    /// The result on screen with what its check ran with. Without one: what the fields hold, and no statuses.
    SingleResultData share_data() const;
    void open_share_dialog();

signals:
    /// After the result is shown; the texts are as the engine gave them.
    void check_completed(const vantrel::CheckResult& result);
    void reboot_requested(const vantrel::RemoteLogin& login);

private:
    CheckTarget _typed_target() const;
    /// Tells the user when it is not.
    bool _accept_address(const QString& ip) const;
    void _handle_result(const CheckTarget& target, const CheckResult& result);
    void _update_reboot_button_state();

    const Translator& _translator;
    InputMemory _memory;
    QLineEdit* _ip_input;
    QLineEdit* _port_input;
    QLineEdit* _url_input;
    QFormLayout* _ssh_form;
    SshAccountFields _ssh;
    QPushButton* _check_button;
    QPushButton* _reboot_button;
    QuickResultView* _result_view;
    ToastWidget* _toast;
    TabWorker _worker{this};
};

} // namespace vantrel
