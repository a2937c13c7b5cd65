#include "ui/monitor_center/notification_settings/notification_settings_dialog.h"

#include "core/guard.h"
#include "core/text.h"
#include "store/notification_config_store.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/message_box.h"
#include "ui/monitor_center/notification_settings/settings_section.h"

#include <QComboBox>

namespace vantrel {
namespace {

using Config = NotificationConfig;

SettingsSection* desktop_section(Config& draft)
{
    auto* section = new SettingsSection("desktop_section", "💻 桌面通知", draft);
    section->add_option("desktop_notification_check", "启用桌面弹窗通知", &Config::desktop_notification);
    section->add_option("taskbar_flash_check", "状态变化时闪烁任务栏图标", &Config::taskbar_flash);
    return section;
}

SettingsSection* dingtalk_section(Config& draft)
{
    auto* section = new SettingsSection("dingtalk_section", "🔗 钉钉机器人通知", draft);
    section->add_switch("dingtalk_enabled_check", "启用钉钉机器人通知", &Config::dingtalk_enabled);
    section->add_input(
        {"dingtalk_webhook_input", "Webhook地址", "请输入钉钉机器人Webhook地址", &Config::dingtalk_webhook});
    section->add_input({"dingtalk_secret_input", "加签密钥 (可选)", "请输入加签密钥（如未设置可留空）",
                        &Config::dingtalk_secret, QLineEdit::Password});
    return section;
}

SettingsSection* wechat_work_section(Config& draft)
{
    auto* section = new SettingsSection("wechat_work_section", "💼 企业微信机器人通知", draft);
    section->add_switch("wechat_work_enabled_check", "启用企业微信机器人通知", &Config::wechat_work_enabled);
    section->add_input(
        {"wechat_work_webhook_input", "Webhook地址", "请输入企业微信机器人Webhook地址", &Config::wechat_work_webhook});
    return section;
}

SettingsSection* slack_section(Config& draft)
{
    auto* section = new SettingsSection("slack_section", "💬 Slack Webhook", draft);
    section->add_switch("slack_enabled_check", "启用Slack Webhook通知", &Config::slack_enabled);
    section->add_input({"slack_webhook_input", "Webhook URL", "请输入Slack Webhook URL", &Config::slack_webhook});
    return section;
}

SettingsSection* telegram_section(Config& draft)
{
    auto* section = new SettingsSection("telegram_section", "🤖 Telegram Bot", draft);
    section->add_switch("telegram_enabled_check", "启用Telegram Bot通知", &Config::telegram_enabled);
    section->add_input({"telegram_bot_token_input", "Bot Token", "请输入Telegram Bot Token",
                        &Config::telegram_bot_token, QLineEdit::Password});
    section->add_input({"telegram_chat_id_input", "Chat ID", "请输入Chat ID", &Config::telegram_chat_id});
    return section;
}

SettingsSection* event_section(Config& draft)
{
    auto* section = new SettingsSection("event_section", "📋 通知事件", draft);
    section->add_option("notify_down_check", "服务宕机时通知", &Config::notify_on_down);
    section->add_option("notify_up_check", "服务恢复时通知", &Config::notify_on_up);
    return section;
}

QComboBox* type_combo()
{
    auto* combo = new QComboBox;
    combo->setObjectName("notification_type_combo");
    combo->setAccessibleName("通知类型");
    combo->setStyleSheet(theme::sheet(R"(
        QComboBox {
            background-color: $PANEL; border: 1px solid $BORDER; border-radius: 4px; padding: 6px 10px;
            color: $FOREGROUND; font-size: 12px; min-width: 150px;
        }
        QComboBox::drop-down { border: none; background: transparent; width: 24px; }
        QComboBox::down-arrow { %1 }
    )")
                             .arg(theme::down_arrow(16)));
    return combo;
}

/// No value for a text that is no whole number. The range is for the sender to check.
std::optional<qint64> parse_smtp_port(const QString& text)
{
    return text.trimmed().isEmpty() ? Config().email_smtp_port : parse_whole_number(text);
}

} // namespace

// Starting from the defaults because the database is busy would make Save erase every channel.
NotificationSettingsDialog::NotificationSettingsDialog(NotificationConfigStore& store, QWidget* parent,
                                                       const NotificationOverrides& settings)
    : QDialog(parent), _store(store), _draft(with_overrides(store.get_notification_config_or_last_known(), settings))
{
    // Only what the controls show is written.
    _draft.other_keys = {};
    _draft.notifications_enabled = true;

    setObjectName("notification_settings_dialog");
    setWindowTitle("通知设置");
    setFixedSize(450, 550);
    setModal(true);
    setStyleSheet(theme::sheet("#notification_settings_dialog { background-color: $PANEL; }"));

    QScrollArea* scroll = scroll_area(_build_content());
    scroll->setFocusPolicy(Qt::NoFocus);
    QPushButton* cancel_btn = push_button("cancel_btn", "取消", theme::cancel_button());
    QPushButton* save_btn = push_button("save_btn", "保存", theme::save_button());
    QFrame* button_frame =
        frame(row({cancel_btn, save_btn, STRETCH}, {.margins = Margins(20, 15, 20, 15), .spacing = 10}),
              theme::sheet("border-top: 1px solid $BORDER;"));
    setLayout(column({scroll, button_frame}, {.margins = 0, .spacing = 0}));
    // Otherwise Enter would press Cancel. It has no effect before the button is in the dialog.
    save_btn->setDefault(true);

    connect(cancel_btn, &QPushButton::clicked, this, &QDialog::reject);
    connect(save_btn, &QPushButton::clicked, this, &NotificationSettingsDialog::_on_save);
    connect(_notification_type_combo, &QComboBox::currentIndexChanged, this,
            &NotificationSettingsDialog::_on_notification_type_changed);
    _on_notification_type_changed(0);
}

QWidget* NotificationSettingsDialog::_build_content()
{
    _notification_type_combo = type_combo();
    _email_section = _build_email_section();
    QLabel* type_label = plain_label("通知类型:", theme::text({.color = theme::TEXT_SECONDARY, .size = 13}));
    QVBoxLayout* content =
        column({row({type_label, _notification_type_combo, STRETCH}, {.spacing = 10})}, {.margins = 20, .spacing = 15});

    const std::initializer_list<std::pair<const char*, SettingsSection*>> channels{
        {"桌面通知", desktop_section(_draft)},
        {"钉钉机器人通知", dingtalk_section(_draft)},
        {"企业微信机器人通知", wechat_work_section(_draft)},
        {"Slack Webhook", slack_section(_draft)},
        {"Telegram Bot", telegram_section(_draft)},
        {"Email (SMTP)", _email_section},
    };
    for (const auto& [entry, section] : channels) {
        _notification_type_combo->addItem(entry);
        _channel_sections << section;
        content->addWidget(section);
    }
    content->addWidget(event_section(_draft));
    content->addStretch();
    return frame(content);
}

SettingsSection* NotificationSettingsDialog::_build_email_section()
{
    auto* section = new SettingsSection("email_section", "📧 Email (SMTP)", _draft);
    section->add_switch("email_enabled_check", "启用邮件通知", &Config::email_enabled);
    section->add_input(
        {"email_smtp_server_input", "SMTP 服务器地址", "例如: smtp.example.com", &Config::email_smtp_server});
    _email_smtp_port_input = section->add_smtp_port_row();
    section->add_input(
        {"email_smtp_username_input", "发件人邮箱", "例如: alerts@example.com", &Config::email_smtp_username});
    section->add_input({"email_smtp_password_input", "授权码/密码", "邮箱授权码或密码", &Config::email_smtp_password,
                        QLineEdit::Password});
    section->add_input({"email_to_input", "收件人邮箱", "接收通知的邮箱地址", &Config::email_to});
    section->add_hint("提示: QQ/163 邮箱使用授权码而非登录密码");
    return section;
}

void NotificationSettingsDialog::_on_notification_type_changed(int index)
{
    const SettingsSection* chosen = _channel_sections.value(index);
    for (SettingsSection* section : std::as_const(_channel_sections)) {
        section->setVisible(section == chosen);
    }
}

void NotificationSettingsDialog::_on_save()
{
    const std::optional<qint64> port = parse_smtp_port(_email_smtp_port_input->text());
    if (!port) {
        _notification_type_combo->setCurrentIndex(static_cast<int>(_channel_sections.indexOf(_email_section)));
        _email_smtp_port_input->setFocus();
        show_error_dialog(this, "错误", "SMTP 端口必须是整数");
        return;
    }
    _draft.email_smtp_port = *port;

    QString failure = "通知设置保存失败";
    try {
        if (_store.save_notification_config(_draft)) {
            accept();
            return;
        }
    } catch (...) {
        failure += ": " + current_error_text();
    }
    show_error_dialog(this, "错误", failure);
}

} // namespace vantrel
