"""A new Windows user's day with the installed program, under Wine: from its first start to its exit."""

import base64
import json
import os
import sqlite3
from contextlib import closing
from pathlib import Path

from desktop import Desktop, run, wait_for
from journey import Journey
from program import load_texts
from servers import Certificate, WebServer
from wine import WindowsProgram, Wine, active_window, press, tray_tooltip, type_text, wait_for_active, window

ENGLISH, CHINESE = load_texts("en_US"), load_texts("zh_CN")
SETTINGS_KEY = r"HKCU\Software\Tevo\DozevudAdavaru"
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
TRAY_ICON = (12, 984)
# In the main window, right of its tabs.
BESIDE_THE_TABS = (1300, 40)
# Every blob of the system's data protection begins with its version and its provider, which Wine names thus.
DATA_PROTECTION_HEADER = b"\x01\x00\x00\x00Wine Crypt32 ok\x00"
# Some of the clean-up's steps, in their order.
CLEANUP_STEPS = ["开始清理...", "监控调度器已停止", "托盘图标已清理", "清理完成", "退出应用程序..."]


class WindowsJourney(Journey):
    def setUp(self):
        assert os.environ.get("VANTREL_TEST_NETWORK") == "1", "Start the journey through tests/e2e/windows/run"
        self.folder = Path(os.environ["VANTREL_JOURNEY_FOLDER"])
        self.screens = self.folder / "screens"
        self.screens.mkdir(parents=True)
        self.desktop = Desktop(self.folder, accessible=False)
        self.addCleanup(self.desktop.close)
        self.wine = Wine(self.folder / "prefix", plain=os.environ.get("VANTREL_PLAIN_PREFIX") == "1")
        self.addCleanup(self.wine.close)

        certificate = Certificate(self.folder)
        self.wine.trust(certificate.file)
        self.serve(WebServer("127.0.0.1", 443, certificate))
        for name, value in {"language": "en_US", "monitor_interval": "10", "retry_count": "0"}.items():
            self.wine.set_registry_value(SETTINGS_KEY, name, value)
        data_folder = self.wine.unix_path(self.wine.windows_environment("LOCALAPPDATA")) / "tevo-vantrel"
        self.database_file = data_folder / "check_history.db"
        self.program = None
        self.starts = 0

    def keep_the_screen(self):
        self.screenshot("failed")

    def screenshot(self, name):
        self.desktop.screenshot(self.screens / f"{name}.png")

    def query(self, sql):
        """The database as the program left it. It locks the file through Wine, which the reader here can't see, so a
        read that meets a half-written page is tried again."""
        def read():
            try:
                with closing(sqlite3.connect(f"file:{self.database_file}?mode=ro", uri=True)) as database:
                    return [database.execute(sql).fetchall()]
            except sqlite3.DatabaseError:
                return None

        return wait_for(read, "a readable database")[0]

    def wait_for_rows(self, sql, what):
        return wait_for(lambda: self.query(sql), what)

    def setting(self, name):
        return self.wine.registry_value(SETTINGS_KEY, name)

    def use_menu(self, open_menu, *keys):
        before = self.program.windows()
        open_menu()
        wait_for(lambda: self.program.windows() - before, "the menu")
        press(*keys, "Return")

    def open_settings(self, texts):
        self.open_tray_menu()
        press("Up", "Up", "Return")
        return wait_for_active(texts["settings_title"])

    def open_tray_menu(self):
        """Right-clicks the tray icon as a user does, with the pointer resting on it. Under Wine the menu at times
        closes as soon as it has opened, more often in a program that has only been used by keyboard; so the window
        is clicked first, as a hand on the mouse gives, beside the tabs where a click changes nothing, and a menu
        that hasn't come is asked for again."""
        for _ in range(3):
            run("xdotool", "mousemove", "--window", self.main_window, *BESIDE_THE_TABS, "click", 1)
            wait_for(lambda: not tray_tooltip(TRAY_ICON), "the tray icon's tooltip to go")
            run("xdotool", "mousemove", *TRAY_ICON)
            wait_for(lambda: tray_tooltip(TRAY_ICON), "the tray icon's tooltip")
            before = self.program.windows()
            run("xdotool", "click", 3)
            try:
                return wait_for(lambda: self.program.windows() - before, "the tray menu", seconds=5)
            except AssertionError:
                pass
        raise AssertionError("The tray icon's menu did not open")

    def start(self):
        self.starts += 1
        self.program = WindowsProgram(os.environ["VANTREL_PROGRAM"], self.folder,
                                      self.folder / f"console-{self.starts}")

        def shown():
            assert self.program.is_running(), f"The program ended at once:\n{self.program.console}"
            return active_window() == window(ENGLISH["app_title"]) and window(ENGLISH["app_title"])

        self.main_window = wait_for(shown, "the main window to have the focus")

    def close(self):
        """Closes the main window, which with the close behaviour "exit" ends the program."""
        run("xdotool", "windowactivate", "--sync", self.main_window)
        wait_for(lambda: active_window() == self.main_window, "the main window to have the focus")
        press("alt+F4")
        self.assertEqual(self.program.process.wait(60), 0)
        lines = [line.removeprefix("[清理] ") for line in self.program.console.splitlines() if "[清理]" in line]
        self.assertEqual([line for line in lines if line in CLEANUP_STEPS], CLEANUP_STEPS)
        self.assertFalse([line for line in lines if "失败" in line])

    def run_entry(self):
        return self.wine.registry_value(RUN_KEY, "TevoDozevudAdavaru")

    def test_from_the_first_start_to_the_exit(self):
        self.start()
        self.switch_language_and_back()
        self.check_a_web_server()
        self.watch_a_web_server()
        self.choose_settings()
        self.see_an_outage()
        self.close()

        # The log-on list follows the setting at every start.
        self.start()
        command_line = wait_for(self.run_entry, "the program in the log-on list")
        self.assertRegex(command_line, r'^"[A-Z]:\\.+\\vantrel\.exe"$')
        self.open_settings(ENGLISH)
        press("Tab", "space")
        wait_for(lambda: self.setting("auto_start") == "false", "start with Windows to be unticked")
        press("Escape")
        self.close()
        self.start()
        wait_for(lambda: "[开机自启动] 已禁用" in self.program.console, "the log-on list to be brought in line")
        self.assertIsNone(self.run_entry())
        self.close()

    def switch_language_and_back(self):
        # At the start the tab bar has the focus. Tab's order is a ring on the screen, so before it is the last control.
        self.use_menu(lambda: press("shift+Tab", "space"), "Down")
        wait_for(lambda: window(CHINESE["app_title"]), "the Chinese title")
        self.assertEqual(self.setting("language"), "zh_CN")
        self.screenshot("quick_check_zh")
        press("Tab", "ctrl+shift+Tab")
        self.screenshot("monitor_center_zh")
        press("ctrl+Tab")
        self.open_settings(CHINESE)
        self.screenshot("settings_zh")
        press("Escape")
        wait_for_active(CHINESE["app_title"])

        self.use_menu(lambda: press("shift+Tab", "space"), "Up")
        wait_for(lambda: window(ENGLISH["app_title"]), "the English title")
        self.assertEqual(self.setting("language"), "en_US")
        press("Tab")

    def check_a_web_server(self):
        press("Tab")
        type_text("127.0.0.1")
        press("Tab", "ctrl+a")
        type_text("443")
        press("Tab")
        type_text("https://127.0.0.1/")
        press("Tab", "Tab", "Tab", "Tab", "space")
        [row] = self.wait_for_rows("SELECT ip, network_status, port_status, url_status FROM check_history", "a row")
        self.assertEqual(row[:3], ("127.0.0.1", "Up", "443（status_open）"))
        self.assertRegex(row[3], r"^status_accessible \(cert_valid\|89\|[-0-9]+\|Journey Issuer\)$")
        self.screenshot("quick_check_en")
        # The check's button gave the focus, while it was disabled, to the share button after it, whose dialog draws
        # the result's image at once.
        press("space")
        wait_for_active(ENGLISH["share_dialog_title"])
        self.screenshot("share_en")
        self.assertNotIn("渲染图片失败", self.program.console)
        press("Escape")
        wait_for_active(ENGLISH["app_title"])

    def watch_a_web_server(self):
        self.shop, self.chat = self.serve_shop_and_chat()
        # The quick check leaves the focus in its page, so the page that the tab widget shows next takes it over.
        press("ctrl+shift+Tab", "Tab", "space")
        wait_for_active("通知设置")
        self.screenshot("notification_settings")
        press("Down", "Down", "Down", "Tab", "space", "Tab")
        type_text("http://127.0.0.1:8080/hook-secret")
        press("Return")
        wait_for_active(ENGLISH["app_title"])
        config = json.loads(self.wait_for_rows("SELECT config_value FROM notification_configs", "the alerts")[0][0])
        self.assertTrue(config["slack_enabled"])
        protected = config["slack_webhook"].removeprefix("protected:v1:")
        self.assertTrue(base64.b64decode(protected).startswith(DATA_PROTECTION_HEADER), config["slack_webhook"])
        self.assertNotIn(b"hook-secret", self.database_file.read_bytes())

        # A dialog gives the focus back to the control that opened it.
        press("Tab", "space", *["Tab"] * 8)
        type_text("Shop")
        press("Tab")
        type_text("http://127.0.0.2/")
        press("Tab", "ctrl+a")
        type_text("10")
        press("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "space")
        wait_for_active(ENGLISH["success"])
        press("Return")
        self.assertEqual(self.query("SELECT name, url, interval FROM monitors"), [("Shop", "http://127.0.0.2/", 10)])

    def choose_settings(self):
        self.open_settings(ENGLISH)
        self.screenshot("settings_en")
        press("Tab", "space")
        wait_for(lambda: self.setting("auto_start") == "true", "start with Windows to be ticked")
        press("Tab", "Tab", "End")
        wait_for(lambda: self.setting("close_behavior") == "exit", "the close behaviour")
        press("Escape")
        wait_for_active(ENGLISH["app_title"])
        self.assertIsNone(self.run_entry())

    def see_an_outage(self):
        self.wait_for_rows("SELECT 1 FROM monitor_history", "the first check of the monitor")
        self.shop.stop()
        wait_for(lambda: self.chat.posts, "the alert")
        self.assertIn("Service Down", self.chat.posts[0]["text"])
        self.assertIn(("status_failure",), self.query("SELECT status FROM monitor_history"))
        self.screenshot("monitor_center_en")
        self.assertNotIn("hook-secret", self.program.console)
