#include "ui/batch_ip_check/batch_ip_check_panel.h"

#include "check/ip_parser.h"
#include "ui/batch_ip_check/address_list_edit.h"
#include "ui/batch_ip_check/format_help.h"
#include "ui/common/message_box.h"
#include "ui/share/share_image_generator.h"
#include "ui/share/share_result_dialog.h"

#include <QCheckBox>

#include <algorithm>

namespace vantrel {
namespace {

constexpr int PARALLEL_CHECKS = 10;

std::vector<CheckResult> failures_of(const std::vector<CheckTarget>& targets, const QString& error,
                                     const TranslateKey& tr_func)
{
    std::vector<CheckResult> results;
    results.reserve(targets.size());
    for (const CheckTarget& target : targets) {
        results.push_back(failure_record(target.ip, error, tr_func));
    }
    return results;
}

} // namespace

BatchIpCheckPanel::BatchIpCheckPanel(const Translator& translator, const InputMemory& memory, QWidget* parent)
    : BatchPanel(translator, parent),
      _memory(memory),
      _batch_ip_text(new AddressListEdit),
      _batch_port_input(port_list_input("batch_port_input", translator, memory)),
      _global_form(form({{plain_label({translator, "label_port"}), _batch_port_input}})),
      _ssh(_global_form, "batch", translator, memory),
      _use_global_config_check(new QCheckBox),
      _cards(new CardList<BatchResult>([this](const BatchResult& result) { return _make_card(result); }))
{
    as_list_box(_batch_ip_text, "batch_ip_text", {translator, "group_ip_list"}, {translator, "placeholder_ip_list"});
    QLabel* preview = make_preview(_batch_ip_text, count_addresses, {translator, "parse_preview_valid"},
                                   {translator, "parse_preview_invalid"});
    QGroupBox* ip_group = group_box({translator, "group_ip_list"},
                                    column({row({STRETCH, format_help_button(translator)}), _batch_ip_text, preview}));
    ip_group->setObjectName("ip_group");

    _use_global_config_check->setObjectName("use_global_config_check");
    _use_global_config_check->setChecked(true);
    bind_text(_use_global_config_check, &QCheckBox::setText, {translator, "use_global_config"});
    _global_form->addRow(_use_global_config_check);
    QGroupBox* common_group = group_box({translator, "group_global_config"}, _global_form);
    common_group->setObjectName("common_group");

    lay_out(
        {
            ip_group,
            common_group,
            row({make_check_button({translator, "btn_batch_check"}),
                 make_clear_button("clear_ip_btn", _batch_ip_text)}),
        },
        _cards);

    // The program that the file is dragged from stays frozen until the drop has been handled.
    connect(_batch_ip_text, &AddressListEdit::import_failed, this, &BatchIpCheckPanel::_show_import_failure,
            Qt::QueuedConnection);
}

bool BatchIpCheckPanel::has_data() const
{
    return !split_target_list(_batch_ip_text->toPlainText()).isEmpty();
}

QList<CheckResult> BatchIpCheckPanel::get_all_results() const
{
    QList<CheckResult> results;
    for (const BatchResult& result : _cards->values()) {
        results << result.check;
    }
    return results;
}

void BatchIpCheckPanel::open_share_dialog()
{
    const ShareTextGenerator texts(translator());
    const ShareImageGenerator images(translator());
    const ShareSource source{
        .text = [&](bool desensitize) { return texts.generate_batch_ip_text(get_all_results(), desensitize); },
        .image = [&](bool desensitize) { return images.generate_batch_ip_image(get_all_results(), desensitize); },
    };
    share_batch(*this, *_cards, translator(), source);
}

void BatchIpCheckPanel::start_run()
{
    const QStringList entries = split_target_list(_batch_ip_text->toPlainText());
    if (!_accept_entries(entries)) {
        return;
    }

    QString ports;
    _run_account = {};
    if (_use_global_config_check->isChecked()) {
        ports = _batch_port_input->text().trimmed();
        _run_account = _form_account();
        _remember_global_fields();
    }
    std::vector<CheckTarget> targets;
    for (const QString& ip : entries) {
        targets.push_back({.ip = ip, .port = ports});
    }

    _cards->clear();
    const auto show_progress = [this](int percent) { handle_progress(percent); };
    worker().start(
        [targets, show_progress, tr_func = key_translator()](const TabWorker::Job& job) {
            const auto on_progress = [&](int percent) { job.post([=] { show_progress(percent); }); };
            on_progress(1);
            return DozevudAdavaru(PARALLEL_CHECKS)
                .check_batch_parallel(targets, tr_func, on_progress, job.stop_token());
        },
        [this](const std::vector<CheckResult>& results) { handle_finish(results); },
        [this, targets](const QString& error) { handle_finish(failures_of(targets, error, key_translator())); });
}

void BatchIpCheckPanel::handle_finish(const std::vector<CheckResult>& results)
{
    const CardAccount account(_run_account.is_complete() ? _run_account : _form_account());
    QList<BatchResult> shown;
    for (const CheckResult& result : results) {
        shown.append({result, account});
    }
    end_run();
    _cards->set_values(std::move(shown));
    emit check_completed(get_all_results());
}

bool BatchIpCheckPanel::_accept_entries(const QStringList& entries) const
{
    const auto invalid = std::ranges::find_if_not(entries, validate_ip);
    if (!entries.isEmpty() && invalid == entries.end()) {
        return true;
    }
    const QString text =
        entries.isEmpty() ? translator().text("enter_ip") : translator().text("invalid_ip", {{"ip", *invalid}});
    show_message(translator().text("error"), text, QMessageBox::Warning);
    return false;
}

void BatchIpCheckPanel::_remember_global_fields() const
{
    _memory.remember(field_type::PORT, _batch_port_input->text());
    _memory.remember(field_type::USERNAME, _ssh.username());
    _memory.remember(field_type::PASSWORD, _ssh.password());
    _memory.remember(field_type::SSH_PORT, _ssh.port_text());
    _memory.remember_login(_ssh.username(), _ssh.password());
}

AccountTexts BatchIpCheckPanel::_form_account() const
{
    return {.username = _ssh.username(), .password = _ssh.password(), .ssh_port = _ssh.port_text()};
}

void BatchIpCheckPanel::_show_import_failure(const QString& error) const
{
    show_message(translator().text("error"), translator().text("import_failed", {{"error", error}}),
                 QMessageBox::Warning);
}

QWidget* BatchIpCheckPanel::_make_card(const BatchResult& result)
{
    auto* card = new BatchResultCard(result, translator());
    connect(card, &BatchResultCard::account_changed, this,
            [this, card] { _cards->update_value(card, card->result()); });
    connect(card, &BatchResultCard::delete_requested, this, [this, card] { _cards->remove(card); });
    connect(card, &BatchResultCard::reboot_requested, this, &BatchIpCheckPanel::reboot_requested, Qt::QueuedConnection);
    return card;
}

} // namespace vantrel
