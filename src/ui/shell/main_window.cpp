#include "ui/shell/main_window.h"

#include "core/console.h"
#include "ui/batch_ip_check/batch_ip_check_panel.h"
#include "ui/batch_url_check/batch_url_check_panel.h"
#include "ui/common/layout.h"
#include "ui/common/resources.h"
#include "ui/history_panel/history_panel.h"
#include "ui/monitor_center/monitor_center_panel.h"
#include "ui/quick_check/quick_check_panel.h"
#include "ui/reboot/reboot_flow.h"
#include "ui/shell/bottom_bar.h"
#include "ui/shell/close_confirm_dialog.h"
#include "ui/shell/services.h"
#include "ui/shell/settings_dialog.h"
#include "ui/shell/tray.h"
#include "ui/shell/update_check.h"
#include "ui/shell/website.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

namespace vantrel {
namespace {

const QString CLEANUP_TAG = QStringLiteral("[清理]");
constexpr std::chrono::seconds LATEST_TABS{1};

/// A step that fails does not keep the later ones from running.
void cleanup_step(const QString& before, const std::function<void()>& step, const QString& after)
{
    console::line(CLEANUP_TAG, before);
    if (guarded(CLEANUP_TAG + " 失败", step)) {
        console::line(CLEANUP_TAG, after);
    }
}

BatchCheckRecord to_record(const CheckResult& result)
{
    return {.ip = result.ip,
            .network_status = result.network_status,
            .port_status = result.port_status,
            .url_status = result.url_status};
}

BatchCheckRecord to_record(const BatchUrlResult& result)
{
    return {.ip = result.url, .network_status = NOT_PROBED, .port_status = NOT_PROBED, .url_status = result.url_status};
}

template <typename Result>
std::vector<BatchCheckRecord> to_records(const QList<Result>& results)
{
    std::vector<BatchCheckRecord> records;
    records.reserve(results.size());
    for (const Result& result : results) {
        records.push_back(to_record(result));
    }
    return records;
}

/// The tab widget's own page stack, where a panel is made so that adding it doesn't move it.
QStackedWidget* pages_of(const QTabWidget& tabs)
{
    return tabs.findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

InputMemory input_memory(Services& services)
{
    Stores& stores = services.get_stores();
    return {stores.input_history, stores.credentials};
}

RebootFlow reboot_flow(Services& services)
{
    return {services.get_translator(), services.get_locations().known_hosts_file};
}

} // namespace

MainWindow::MainWindow(Services& services, std::function<bool()> has_tray)
    : _services(services),
      _translator(services.get_translator()),
      _has_tray(std::move(has_tray)),
      _review_manager(_translator, services.get_locations().review_file, services.get_clock()),
      _start_time(services.get_clock().steady_now()),
      _tab_widget(new QTabWidget)
{
    _review_manager.state().update_launch_state();

    bind_text(this, &QWidget::setWindowTitle, {_translator, "app_title"});
    if (const QString icon_file = resource_path("static/icon/256x256.ico"); QFileInfo::exists(icon_file)) {
        setWindowIcon(QIcon(icon_file));
    }
    setStyleSheet(theme::window_sheet());
    _place_on_screen();

    _tab_widget->setObjectName("tab_widget");
    // Each part is built in its place: a styled tree that moves is styled again, every widget in it.
    QVBoxLayout* content = column({}, {.margins = 20, .spacing = 15});
    setCentralWidget(frame(content));
    // A widget that a tab makes later joins the end of the Tab order, which is a ring. So the bar opens the ring.
    content->addWidget(_make_bottom_bar());
    content->insertWidget(0, _tab_widget, 1);
    _add_tabs();
    // The other tabs are built once the first one is on the screen, so that the window appears sooner; a window that
    // isn't painted soon, such as a hidden one, has them after a while all the same. The monitors start with them.
    _tab_widget->installEventFilter(this);
    QTimer::singleShot(LATEST_TABS, this, &MainWindow::_complete_tabs);
    _tab_widget->setFocus();
    _setup_tray();
    services.get_notification_manager().set_main_window(this);
    _exit_at_log_off();
}

void MainWindow::show_at_start()
{
    if (!_services.get_settings().get(setting::AUTO_HIDE_ON_START) || !_has_tray()) {
        show();
    } else {
        _complete_tabs();
    }
}

void MainWindow::change_language(Language language)
{
    _services.get_settings().set(setting::LANGUAGE, language_code(language));
    _services.get_translator().set_language(language);
}

void MainWindow::show_settings()
{
    // The tray can ask again, and two dialogs would undo each other's changes.
    if (_open_settings) {
        _open_settings->raise();
        _open_settings->activateWindow();
        return;
    }
    SettingsDialog dialog(_translator, _services.get_settings(), _services.get_alert_rate_limiter(), this);
    _open_settings = &dialog;
    dialog.exec();
}

void MainWindow::toggle_window()
{
    if (isVisible()) {
        hide();
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    activateWindow();
}

void MainWindow::hide_to_tray()
{
    if (_has_tray()) {
        hide();
        _tray->show_minimized_tip();
    } else {
        showMinimized();
    }
}

void MainWindow::toggle_monitor()
{
    MonitorScheduler& scheduler = _services.get_monitor_scheduler();
    if (_tray->is_paused()) {
        scheduler.resume_all_monitors();
    } else {
        scheduler.pause_all_monitors();
    }
    _tray->set_paused(!_tray->is_paused());
}

void MainWindow::run_all_checks()
{
    _complete_tabs();
    _quick_panel->start_check();
    for (BatchPanel* panel : std::initializer_list<BatchPanel*>{_batch_ip_panel, _batch_url_panel}) {
        if (panel->has_data()) {
            panel->start_batch_check();
        }
    }
}

void MainWindow::quit_application()
{
    _begin_quitting();
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!_is_quitting) {
        switch (decide_close_behavior(this, _translator, _services.get_settings())) {
        case CloseBehavior::ask: break;
        case CloseBehavior::tray: hide_to_tray(); break;
        case CloseBehavior::exit: _begin_quitting(); break;
        }
    }
    event->setAccepted(_is_quitting);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Quit) {
        quit_application();
        return true;
    }
    if (watched == _tab_widget && event->type() == QEvent::Paint) {
        _tab_widget->removeEventFilter(this);
        // After the whole window has been painted.
        QTimer::singleShot(0, this, &MainWindow::_complete_tabs);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::_place_on_screen()
{
    const QRect available = screen()->availableGeometry();
    resize(available.width() * 9 / 10, 800);
    setMinimumSize(600, 500);
    QRect place = frameGeometry();
    place.moveCenter(available.center());
    // On a low screen the centred window's title bar would be out of reach.
    move(place.left(), std::max(place.top(), available.top()));
}

void MainWindow::_exit_at_log_off()
{
    // At log-off Qt would close the window as the user does, and a question or the tray would hold the system up.
    qApp->installEventFilter(this);
    // Windows may end the process right after this signal, without a return to the event loop.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::quit_application);
}

void MainWindow::_add_tabs()
{
    QStackedWidget* pages = pages_of(*_tab_widget);
    _quick_panel = new QuickCheckPanel(_translator, input_memory(_services), pages);
    connect(_quick_panel, &QuickCheckPanel::check_completed, this, &MainWindow::_on_check_completed);
    connect(_quick_panel, &QuickCheckPanel::reboot_requested, this,
            [this, reboot = reboot_flow(_services)](const RemoteLogin& login) {
                reboot.reboot_typed_target(login, _quick_panel);
            });
    _add_tab(_quick_panel, "tab_quick");
    for (const char* title_key : {"tab_batch_ip", "tab_batch_url", "tab_history", "tab_monitor"}) {
        auto* page = new QWidget(pages);
        page->setObjectName(title_key);
        _add_tab(page, title_key);
    }
}

void MainWindow::_complete_tabs()
{
    // After the clean-up the monitor centre would start the stopped scheduler again.
    if (_batch_ip_panel != nullptr || _is_quitting) {
        return;
    }
    Stores& stores = _services.get_stores();
    const InputMemory memory = input_memory(_services);
    QStackedWidget* pages = pages_of(*_tab_widget);

    _batch_ip_panel = new BatchIpCheckPanel(_translator, memory, pages);
    connect(_batch_ip_panel, &BatchIpCheckPanel::check_completed, this, &MainWindow::_on_batch_ip_check_completed);
    connect(_batch_ip_panel, &BatchIpCheckPanel::reboot_requested, this,
            [this, reboot = reboot_flow(_services)](const RemoteLogin& login) {
                reboot.reboot_single_device_with_credentials(login, _batch_ip_panel);
            });
    _replace_page("tab_batch_ip", _batch_ip_panel);

    _batch_url_panel = new BatchUrlCheckPanel(_translator, pages);
    connect(_batch_url_panel, &BatchUrlCheckPanel::check_completed, this, &MainWindow::_on_batch_url_check_completed);
    _replace_page("tab_batch_url", _batch_url_panel);

    _history_panel = new HistoryPanel(_translator, stores.check_history, _services.get_clock(), pages);
    _replace_page("tab_history", _history_panel);

    auto* monitor_panel =
        new MonitorCenterPanel(_translator, stores, _services.get_monitor_scheduler(),
                               _services.get_alert_rate_limiter(), _services.get_notification_manager(), pages);
    connect(this, &MainWindow::quitting, monitor_panel, &MonitorCenterPanel::close_fullscreen);
    _replace_page("tab_monitor", monitor_panel);
}

void MainWindow::_add_tab(QWidget* page, const QString& title_key)
{
    const int index = _tab_widget->addTab(page, QString());
    follow_language(_translator, this, [this, index, title_key] {
        _tab_widget->setTabText(index, without_mnemonics(_translator.text(title_key)));
    });
}

void MainWindow::_replace_page(const QString& title_key, QWidget* panel)
{
    auto* page = _tab_widget->findChild<QWidget*>(title_key);
    const int index = _tab_widget->indexOf(page);
    const int current = _tab_widget->currentIndex();
    const QString title = _tab_widget->tabText(index);
    _tab_widget->removeTab(index);
    delete page;
    _tab_widget->insertTab(index, panel, title);
    _tab_widget->setCurrentIndex(current);
}

BottomBar* MainWindow::_make_bottom_bar()
{
    auto* bar = new BottomBar(_translator, DISTRIBUTION_CHANNEL, centralWidget());
    connect(bar, &BottomBar::language_chosen, this, &MainWindow::change_language);
    connect(bar, &BottomBar::settings_requested, this, &MainWindow::show_settings);
    connect(bar, &BottomBar::policy_requested, this,
            [this](Policy policy) { show_policy_dialog(this, _translator, policy); });
    connect(bar, &BottomBar::update_check_requested, this,
            [this] { check_for_updates(this, _translator, version_check_url(_translator.current_language())); });
    return bar;
}

void MainWindow::_setup_tray()
{
    _tray = new Tray(_translator, windowIcon(), this);
    connect(_tray, &Tray::window_toggled, this, &MainWindow::toggle_window);
    connect(_tray, &Tray::monitoring_toggled, this, &MainWindow::toggle_monitor);
    connect(_tray, &Tray::checks_requested, this, &MainWindow::run_all_checks);
    connect(_tray, &Tray::settings_requested, this, &MainWindow::show_settings);
    connect(_tray, &Tray::exit_requested, this, &MainWindow::quit_application);
    _tray->show();
}

void MainWindow::_on_check_completed(const CheckResult& result)
{
    _record_check([&] { _services.get_stores().check_history.add_check_record(to_record(result)); });
}

void MainWindow::_on_batch_ip_check_completed(const QList<CheckResult>& results)
{
    CheckHistoryStore& history = _services.get_stores().check_history;
    _record_check([&] { history.add_batch_check_records(to_records(results), check_type::BATCH_IP); });
}

void MainWindow::_on_batch_url_check_completed(const QList<BatchUrlResult>& results)
{
    CheckHistoryStore& history = _services.get_stores().check_history;
    _record_check([&] { history.add_batch_check_records(to_records(results), check_type::BATCH_URL); });
}

void MainWindow::_record_check(const std::function<void()>& store)
{
    if (guarded("[检测历史] 保存失败", store)) {
        // A history that is yet to be built reads the stored check then.
        if (_history_panel != nullptr) {
            _history_panel->load_history();
        }
        _review_manager.show_emotion_dialog(this);
    }
}

void MainWindow::_begin_quitting()
{
    if (!std::exchange(_is_quitting, true)) {
        emit quitting();
        _do_cleanup();
        emit quit_requested();
    }
}

void MainWindow::_do_cleanup()
{
    const auto usage = std::chrono::floor<std::chrono::seconds>(_services.get_clock().steady_now() - _start_time);
    NotificationManager& notifications = _services.get_notification_manager();

    console::line(CLEANUP_TAG, "开始清理...");
    cleanup_step("停止监控调度器...", [&] { _stop_background_work(); }, "监控调度器已停止");
    cleanup_step("停止任务栏闪烁...", [&] { notifications.stop_taskbar_flash(); }, "任务栏闪烁已停止");
    cleanup_step("更新使用时长...", [&] { _review_manager.state().add_usage(usage); }, "使用时长已更新");
    cleanup_step("清理托盘图标...", [&] { _tray->hide(); }, "托盘图标已清理");
    // Every timer belongs to a widget, and ends with it.
    cleanup_step("停止定时器...", [] {}, "定时器已停止");
    console::line(CLEANUP_TAG, "清理完成");
    console::line(CLEANUP_TAG, "退出应用程序...");
}

void MainWindow::_stop_background_work()
{
    // All are asked first, so that they wind down side by side.
    const QList<TabWorker*> workers = findChildren<TabWorker*>();
    std::ranges::for_each(workers, &TabWorker::cancel);
    _services.stop_monitor_scheduler();
    std::ranges::for_each(workers, &TabWorker::stop);
}

} // namespace vantrel
