#include "ui/shell/tray.h"

#include "ui/common/controls.h"

#include <QPainter>

namespace vantrel {
namespace {

QIcon greyed(const QIcon& icon)
{
    QPixmap image = icon.pixmap(256);
    if (image.isNull()) {
        return {};
    }
    QColor tint = theme::NOT_CHECKED;
    tint.setAlpha(128);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(image.rect(), tint);
    painter.end();
    return image;
}

} // namespace

Tray::Tray(const Translator& translator, const QIcon& icon, QObject* parent)
    : QSystemTrayIcon(icon, parent), _translator(translator), _normal_icon(icon)
{
    setObjectName("tray_icon");
    bind_text(this, &QSystemTrayIcon::setToolTip, {translator, "tray_app_name"});

    _add_entry("show_action", translator.text("tray_show_main_window"), &Tray::window_toggled);
    _menu.addSeparator();
    _pause_action = _add_entry("pause_action", translator.text("tray_pause_monitor"), &Tray::monitoring_toggled);
    _add_entry("run_check_action", translator.text("tray_run_check"), &Tray::checks_requested);
    _menu.addSeparator();
    _add_entry("settings_action", translator.text("tray_open_settings"), &Tray::settings_requested);
    _add_entry("exit_action", translator.text("tray_exit"), &Tray::exit_requested);
    setContextMenu(&_menu);

    connect(this, &QSystemTrayIcon::activated, this, [this](ActivationReason reason) {
        if (reason == Trigger) {
            emit window_toggled();
        }
    });
}

void Tray::set_paused(bool paused)
{
    _paused = paused;
    _pause_action->setText(paused ? _translator.text("tray_resume_monitor") : _translator.text("tray_pause_monitor"));
    setIcon(paused ? greyed(_normal_icon) : _normal_icon);
}

void Tray::show_minimized_tip()
{
    const QString tip = _translator.current_language() == Language::chinese ? _translator.text("tray_minimized_tip")
                                                                            : "Application minimized to tray";
    showMessage(_translator.text("app_title"), tip, Information, 2000);
}

QAction* Tray::_add_entry(const QString& object_name, const QString& text, void (Tray::*signal)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(object_name);
    connect(action, &QAction::triggered, this, signal);
    _menu.addAction(action);
    return action;
}

} // namespace vantrel
