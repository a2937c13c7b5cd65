#include "ui/monitor_center/notification_bell.h"

#include "notify/chat_channel.h"
#include "store/notification_config_store.h"
#include "ui/common/controls.h"
#include "ui/monitor_center/icon_button.h"
#include "ui/monitor_center/notification_settings/notification_settings_dialog.h"

namespace vantrel {
namespace {

/// The translation keys of the channels that are switched on and have an address.
QStringList usable_channels(const NotificationConfig& config)
{
    const std::initializer_list<std::pair<const char*, bool>> channels{
        {"desktop_notification", config.desktop_notification},
        {"email_notification", config.email_enabled && !config.email_smtp_server.isEmpty()},
        {"dingtalk_notification", DINGTALK.is_usable(config)},
        {"wechat_work_notification", WECHAT_WORK.is_usable(config)},
        {"slack_notification", SLACK.is_usable(config)},
        {"telegram_notification", TELEGRAM.is_usable(config)},
    };
    QStringList keys;
    for (const auto& [key, is_usable] : channels) {
        if (is_usable) {
            keys << key;
        }
    }
    return keys;
}

} // namespace

NotificationBell::NotificationBell(const Translator& translator, NotificationConfigStore& store, QWidget* parent)
    : QPushButton(parent),
      _translator(translator),
      _store(store),
      _notification_tooltip(plain_label({}, theme::sheet(R"(
        background-color: $CARD; color: $FOREGROUND; border: 1px solid $ACCENT; border-radius: 6px;
        padding: 8px 12px; font-size: 12px;
    )")))
{
    named(this, "notification_settings_btn", {translator, "open_notification_settings"});
    _notification_tooltip->setObjectName("notification_tooltip");
    _notification_tooltip->setParent(this, Qt::ToolTip);
    connect(this, &QPushButton::clicked, this, &NotificationBell::_open_notification_settings);
    _update_notification_icon();
}

void NotificationBell::enterEvent(QEnterEvent* event)
{
    _show_notification_tooltip();
    QPushButton::enterEvent(event);
}

void NotificationBell::leaveEvent(QEvent* event)
{
    _notification_tooltip->hide();
    QPushButton::leaveEvent(event);
}

void NotificationBell::hideEvent(QHideEvent* event)
{
    _notification_tooltip->hide();
    QPushButton::hideEvent(event);
}

void NotificationBell::_update_notification_icon()
{
    const bool rings = !usable_channels(_store.get_notification_config_or_last_known()).isEmpty();
    setText(rings ? "🔔" : "🔕");
    style_icon_button(*this, 24, {.color = rings ? theme::CAUTION : theme::TEXT_FAINT, .size = 16});
}

void NotificationBell::_show_notification_tooltip()
{
    const QStringList channels = usable_channels(_store.get_notification_config_or_last_known());
    QString text =
        channels.isEmpty() ? _translator.text("notification_none") : _translator.text("notification_enabled");
    for (const QString& key : channels) {
        text += '\n' + _translator.text(key) + "✅";
    }
    _notification_tooltip->setText(text);
    _notification_tooltip->adjustSize();
    _notification_tooltip->move(mapToGlobal(rect().bottomLeft()) + QPoint(0, 5));
    _notification_tooltip->show();
}

void NotificationBell::_open_notification_settings()
{
    _notification_tooltip->hide();
    if (NotificationSettingsDialog(_store, window()).exec() == QDialog::Accepted) {
        _update_notification_icon();
    }
}

} // namespace vantrel
