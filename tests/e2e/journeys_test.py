"""What a user does with the program, from its start to its exit."""

from desktop import run, wait_for
from journey import TEXTS, DebianJourney
from program import database_file, load_texts, query
from servers import MailServer, WebServer


class Journeys(DebianJourney):
    def test_quick_check_to_history_to_share(self):
        self.serve(WebServer("127.0.0.1", 443, self.certificate))
        program = self.start()

        program.fill(TEXTS["label_ip"], "127.0.0.1")
        program.fill(TEXTS["label_port"], "443,81")
        program.fill(TEXTS["label_url"], "https://127.0.0.1/")
        program.press(TEXTS["btn_check"])
        program.find_containing("89 days left")
        self.assertEqual(wait_for(lambda: query("SELECT ip, network_status, port_status FROM check_history"), "a row"),
                         [("127.0.0.1", "Up", "443（status_open），81（status_closed）")])

        program.open_tab(TEXTS["tab_history"])
        program.find_containing("(1 in total)")
        program.find_containing("Journey Issuer")

        program.open_tab(TEXTS["tab_quick"])
        program.find_containing(TEXTS["share_export"], "push button").click()
        dialog = program.find(TEXTS["share_dialog_title"], "dialog")
        copy = dialog.find_containing(TEXTS["copy_text_to_clipboard"], "push button")
        copy.click()
        wait_for(lambda: "https://127.0.0.1/" in self.desktop.clipboard(), "the report on the clipboard")
        dialog.tick(TEXTS["desensitize_info"])
        copy.click()
        wait_for(lambda: "127.***.***.1" in self.desktop.clipboard(), "the masked report on the clipboard")
        self.assertNotIn("127.0.0.1", self.desktop.clipboard())
        run("xdotool", "key", "Escape")
        wait_for(lambda: not program.look_for(TEXTS["share_dialog_title"], "dialog"), "the dialog to close")
        self.exit_from_tray()

    def test_both_batches(self):
        self.serve(WebServer("127.0.0.2", 80))
        program = self.start()

        program.open_tab(TEXTS["tab_batch_ip"])
        program.fill(TEXTS["group_ip_list"], "127.0.0.2\n127.0.0.3")
        program.press(TEXTS["btn_batch_check"])
        program.find_containing("127.0.0.3", "label")

        program.open_tab(TEXTS["tab_batch_url"])
        program.fill(TEXTS["group_url_list"], "http://127.0.0.2/200\nhttp://127.0.0.2/404")
        program.press(TEXTS["btn_batch_url_check"])
        program.find_containing("status_code: 404", "label")

        program.open_tab(TEXTS["tab_history"])
        program.find_containing("(4 in total)")
        self.assertEqual(query("SELECT check_type, ip, network_status, url_status FROM check_history ORDER BY ip"), [
            ("batch_ip", "127.0.0.2", "Up", "-"),
            ("batch_ip", "127.0.0.3", "Down", "-"),
            ("batch_url", "http://127.0.0.2/200", "-", "status_accessible"),
            ("batch_url", "http://127.0.0.2/404", "-", "status_inaccessible (status_code: 404)"),
        ])
        self.exit_from_tray()

    def test_outage_and_recovery_are_announced(self):
        shop, chat = self.serve_shop_and_chat()
        mail = self.serve(MailServer(self.certificate, "mail-secret"))
        self.preset(monitor_interval=10, retry_count=0)
        program = self.start()

        self.add_monitor("Shop", "http://127.0.0.2/")
        program.find("Normal: 1")

        # This dialog is Chinese in both languages.
        program.press(TEXTS["open_notification_settings"])
        dialog = program.find("通知设置", "dialog")
        dialog.tick("启用桌面弹窗通知")
        dialog.choose("桌面通知", "Slack Webhook")
        dialog.tick("启用Slack Webhook通知")
        dialog.fill("Webhook URL", "http://127.0.0.1:8080/hook-secret")
        dialog.choose("Slack Webhook", "Email (SMTP)")
        dialog.tick("启用邮件通知")
        dialog.fill("SMTP 服务器地址", "127.0.0.1")
        dialog.fill("发件人邮箱", "alerts@example.com")
        dialog.fill("授权码/密码", "mail-secret", "password text")
        dialog.fill("收件人邮箱", "me@example.com")
        dialog.press("保存")
        wait_for(lambda: query("SELECT 1 FROM notification_configs"), "the settings to be saved")

        shop.stop()
        program.find("Failure: 1")
        wait_for(lambda: chat.posts and mail.subjects, "the alerts")
        self.serve(WebServer("127.0.0.2", 80))
        program.find("Normal: 1")
        wait_for(lambda: len(chat.posts) > 1 and len(mail.subjects) > 1, "the recoveries")
        self.exit_from_tray()

        self.assertEqual([post["text"].splitlines()[-1] for post in chat.posts],
                         ["Status: ❌ Service Down", "Status: ✅ Service Restored"])
        self.assertEqual(len(mail.subjects), 2)
        self.assertTrue(all("Shop" in subject for subject in mail.subjects), mail.subjects)
        self.assertIn(("notification_desktop_success",), query("SELECT message FROM monitor_events"))
        for secret in ("hook-secret", "mail-secret"):
            self.assertNotIn(secret, program.console)
            self.assertNotIn(secret.encode(), database_file().read_bytes())

    def test_tray_exit_and_second_start(self):
        chinese = load_texts("zh_CN")
        self.serve(WebServer("127.0.0.2", 80))
        self.preset(monitor_interval=10)
        program = self.start()

        program.fill(TEXTS["label_ip"], "127.0.0.2")
        program.press(TEXTS["btn_check"])
        program.find_containing(TEXTS["status_completed"])
        self.add_monitor("Shop", "http://127.0.0.2/")
        program.use_menu(lambda: program.press(TEXTS["language"]), "Down")
        program.find(chinese["tab_quick"], "page tab")

        run("xdotool", "key", "alt+F4")
        program.press(chinese["close_to_tray"])
        wait_for(lambda: not program.look_for(chinese["tab_quick"]), "the window to hide")
        results = len(query("SELECT 1 FROM monitor_history"))
        wait_for(lambda: len(query("SELECT 1 FROM monitor_history")) > results, "a check while the window is hidden")
        self.exit_from_tray()

        program = self.start()
        program.open_tab(chinese["tab_history"])
        program.find_containing("127.0.0.2", "label")
        program.open_tab(chinese["tab_monitor"])
        program.find_containing("Shop", "list item").click()
        program.find(chinese["event_log"])
        self.exit_from_tray()
