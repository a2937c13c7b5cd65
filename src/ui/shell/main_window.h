#pragma once

#include "core/batch_url_result.h"
#include "core/status_text.h"
#include "ui/shell/review_prompt.h"

#include <QMainWindow>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>

class QTabWidget;

namespace vantrel {

class BatchIpCheckPanel;
class BatchUrlCheckPanel;
class BottomBar;
class HistoryPanel;
class QuickCheckPanel;
class Services;
class Tray;

/// The program's one main window. It wires the tabs, the bottom bar and the tray icon to the services and to each
/// other, and ends the program in order.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    /// `has_tray` is asked whenever the window is to be hidden: without a tray nobody could bring it back.
    explicit MainWindow(Services& services, std::function<bool()> has_tray = &QSystemTrayIcon::isSystemTrayAvailable);

    /// Shows the window, unless the user wants the program to start in the tray.
    void show_at_start();

    void change_language(Language language);
    void show_settings();
    void toggle_window();
    void hide_to_tray();
    void toggle_monitor();
    void run_all_checks();
    /// Cleans up and closes the window, without a question. Only the first call does anything.
    void quit_application();

signals:
    /// The clean-up is about to begin. It joins threads, so it may block.
    void quitting();
    /// The clean-up is done, and the event loop is to end.
    void quit_requested();

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Watches the application for the system's request to quit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _place_on_screen();
    void _exit_at_log_off();
    /// The first tab, and the pages of the others with their titles.
    void _add_tabs();
    /// Builds the other tabs in place of their empty pages, once.
    void _complete_tabs();
    void _add_tab(QWidget* page, const QString& title_key);
    void _replace_page(const QString& title_key, QWidget* panel);
    BottomBar* _make_bottom_bar();
    void _setup_tray();

    void _on_check_completed(const CheckResult& result);
    void _on_batch_ip_check_completed(const QList<CheckResult>& results);
    void _on_batch_url_check_completed(const QList<BatchUrlResult>& results);
    /// Runs `store`, and what follows every stored check. After a failure nothing follows but a console line.
    void _record_check(const std::function<void()>& store);

    void _begin_quitting();
    void _do_cleanup();
    void _stop_background_work();

    Services& _services;
    const Translator& _translator;
    const std::function<bool()> _has_tray;
    ReviewPromptManager _review_manager;
    const SteadyTime _start_time;

    QTabWidget* _tab_widget;
    QuickCheckPanel* _quick_panel = nullptr;
    BatchIpCheckPanel* _batch_ip_panel = nullptr;
    BatchUrlCheckPanel* _batch_url_panel = nullptr;
    HistoryPanel* _history_panel = nullptr;
    Tray* _tray = nullptr;
    QPointer<QDialog> _open_settings;
    bool _is_quitting = false;
};

} // namespace vantrel
