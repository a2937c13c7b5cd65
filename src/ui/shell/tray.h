#pragma once

#include "core/translator.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace vantrel {

/// The tray icon and its menu. The entries keep the language in which they were last set.
class Tray : public QSystemTrayIcon {
    Q_OBJECT

public:
    Tray(const Translator& translator, const QIcon& icon, QObject* parent);

    bool is_paused() const { return _paused; }
    /// Greys the icon and turns the pause entry into "resume", or the other way round.
    void set_paused(bool paused);

    /// The balloon that says where the window has gone.
    void show_minimized_tip();

signals:
    void window_toggled();
    void monitoring_toggled();
    void checks_requested();
    void settings_requested();
    void exit_requested();

private:
    QAction* _add_entry(const QString& object_name, const QString& text, void (Tray::*signal)());

    const Translator& _translator;
    const QIcon _normal_icon;
    QMenu _menu;
    QAction* _pause_action = nullptr;
    bool _paused = false;
};

} // namespace vantrel
