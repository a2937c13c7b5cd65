#include "ui/quick_check/quick_check_panel.h"

#include "check/ip_parser.h"
#include "ui/common/layout.h"
#include "ui/common/message_box.h"
#include "ui/common/toast.h"
#include "ui/quick_check/quick_result_view.h"
#include "ui/share/share_image_generator.h"
#include "ui/share/share_result_dialog.h"

namespace vantrel {

QuickCheckPanel::QuickCheckPanel(const Translator& translator, const InputMemory& memory, QWidget* parent)
    : QWidget(parent),
      _translator(translator),
      _memory(memory),
      _ip_input(line_edit("quick_ip_input", {translator, "label_ip"}, {translator, "placeholder_ip"})),
      _port_input(port_list_input("quick_port_input", translator, memory)),
      _url_input(line_edit("quick_url_input", {translator, "label_url"}, {translator, "placeholder_url"})),
      _ssh_form(new QFormLayout),
      _ssh(_ssh_form, "quick", translator, memory),
      _check_button(push_button("quick_check_btn", {translator, "btn_check"})),
      _reboot_button(push_button("quick_reboot_btn", {translator, "btn_reboot"})),
      _result_view(new QuickResultView(translator)),
      _toast(new ToastWidget(this))
{
    setObjectName("quick_panel");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumHeight(650);

    QFormLayout* target_form = form({
        {plain_label({translator, "label_ip"}), memory.with_suggestions(_ip_input, field_type::IP)},
        {plain_label({translator, "label_port"}), _port_input},
        {plain_label({translator, "label_url"}), memory.with_suggestions(_url_input, field_type::URL)},
    });
    setLayout(column(
        {
            group_box({translator, "group_target"}, target_form),
            group_box({translator, "group_ssh"}, _ssh_form),
            row({STRETCH, _check_button, _reboot_button}),
            _result_view,
        },
        {.margins = Margins(15, 15, 15, 20), .spacing = 10}));

    connect(_check_button, &QPushButton::clicked, this, &QuickCheckPanel::start_check);
    connect(_reboot_button, &QPushButton::clicked, this, &QuickCheckPanel::reboot_device);
    connect(_result_view, &QuickResultView::share_requested, this, &QuickCheckPanel::open_share_dialog);
    for (const QLineEdit* input : {_ssh.user_input, _ssh.password_input}) {
        connect(input, &QLineEdit::textChanged, this, &QuickCheckPanel::_update_reboot_button_state);
    }
    _update_reboot_button_state();
}

void QuickCheckPanel::start_check()
{
    const CheckTarget target = _typed_target();
    if (_worker.is_running() || !_accept_address(target.ip)) {
        return;
    }
    _memory.remember(field_type::IP, target.ip);
    _memory.remember(field_type::PORT, target.port);
    _memory.remember(field_type::URL, target.url);

    _result_view->show_checking();
    _check_button->setEnabled(false);
    const TranslateKey translate = [&translator = _translator](const QString& key) { return translator.text(key); };
    _worker.start(
        [target, translate](const TabWorker::Job& job) {
            return DozevudAdavaru().check_single(target, translate, job.stop_token());
        },
        [this, target](const CheckResult& result) { _handle_result(target, result); },
        [this, target, translate](const QString& error) {
            _handle_result(target, failure_record(target.ip, error, translate));
        });
}

void QuickCheckPanel::reboot_device()
{
    const QString port_text = _ssh.port_text().isEmpty() ? QString::number(DEFAULT_SSH_PORT) : _ssh.port_text();
    const RemoteLogin login{_typed_target().ip, _ssh.username(), _ssh.password(), parse_ssh_port(port_text)};
    if (login.host.isEmpty() || login.username.isEmpty() || login.password.isEmpty()) {
        show_message(_translator.text("error"), _translator.text("enter_ssh_info"), QMessageBox::Warning);
        return;
    }
    if (_memory.remember(field_type::SSH_PORT, port_text) && _memory.remember_login(login.username, login.password)) {
        emit reboot_requested(login);
    }
}

SingleResultData QuickCheckPanel::share_data() const
{
    const CheckTarget typed = _typed_target();
    return _result_view->shown_result().value_or(
        SingleResultData{.ip = typed.ip, .ports = typed.port, .url = typed.url});
}

void QuickCheckPanel::open_share_dialog()
{
    const SingleResultData result = share_data();
    if (!result.has_target()) {
        _toast->show_toast(_translator.text("share_no_results"));
        return;
    }
    const ShareTextGenerator texts(_translator);
    const ShareImageGenerator images(_translator);
    const ShareSource source{
        .text = [&](bool desensitize) { return texts.generate_single_result_text(result, desensitize); },
        .image = [&](bool desensitize) { return images.generate_single_result_image(result, desensitize); },
    };
    ShareResultDialog(this, _translator, *_toast, source).exec();
}

CheckTarget QuickCheckPanel::_typed_target() const
{
    return {
        .ip = _ip_input->text().trimmed(), .port = _port_input->text().trimmed(), .url = _url_input->text().trimmed()};
}

bool QuickCheckPanel::_accept_address(const QString& ip) const
{
    if (validate_ip(ip)) {
        return true;
    }
    show_message(_translator.text("error"),
                 ip.isEmpty() ? _translator.text("enter_ip") : _translator.text("invalid_ip", {{"ip", ip}}),
                 QMessageBox::Warning);
    return false;
}

void QuickCheckPanel::_handle_result(const CheckTarget& target, const CheckResult& result)
{
    _check_button->setEnabled(true);
    _result_view->show_result(target, result, _typed_target().url);
    emit check_completed(result);
}

void QuickCheckPanel::_update_reboot_button_state()
{
    _reboot_button->setEnabled(!_ssh.username().isEmpty() && !_ssh.password().isEmpty());
}

} // namespace vantrel
