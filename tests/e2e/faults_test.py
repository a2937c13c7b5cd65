"""The running program, when its surroundings fail."""

import sqlite3
from contextlib import closing

from desktop import wait_for
from journey import TEXTS, Journey
from program import database_file, query
from servers import RudeServer, WebServer, reset, stall, stream

HOSTILE_NAME = "<img src=x><b>Shop</b>\r\n[清理] forged %1 {name} " + "W" * 10000


class Faults(Journey):
    def test_a_damaged_database_is_named_and_left_alone(self):
        database_file().parent.mkdir()
        database_file().write_bytes(b"not a database " * 500)

        program = self.start()
        program.find_containing(str(database_file()), "label")
        program.press("OK")

        self.assertEqual(program.process.wait(60), 1)
        self.assertIn(str(database_file()), program.console)
        self.assertEqual(database_file().read_bytes(), b"not a database " * 500)

    def test_an_outage_is_announced_while_the_database_stays_locked(self):
        shop = self.serve(WebServer("127.0.0.2", 80))
        chat = self.serve(WebServer("127.0.0.1", 8080))
        self.preset(monitor_interval=10, retry_count=0)
        self.store_monitors({"url": "http://127.0.0.2/"}, slack_enabled=True, slack_webhook="http://127.0.0.1:8080/")
        program = self.start()
        wait_for(lambda: query("SELECT 1 FROM monitor_events"), "the first result")

        with closing(sqlite3.connect(database_file(), timeout=30)) as backup_tool:
            backup_tool.execute("BEGIN EXCLUSIVE")
            shop.stop()
            wait_for(lambda: chat.posts, "the alert")

        self.assertIn("Service Down", chat.posts[0]["text"])
        program.open_tab(TEXTS["tab_monitor"])
        program.find("Failure: 1")
        self.exit_from_tray()

    def test_exit_while_everything_hangs(self):
        silent_web, silent_chat, silent_mail = (self.serve(RudeServer("127.0.0.2", port, stall))
                                                for port in (80, 8080, 465))
        self.serve(RudeServer("127.0.0.3", 80, reset))
        endless = self.serve(RudeServer("127.0.0.4", 80, stream))
        self.preset(single_check_timeout=60, retry_count=0)
        self.store_monitors(
            {"url": "http://127.0.0.2/"}, {"url": "http://127.0.0.4/"},
            {"url": "http://127.0.0.3/", "name": HOSTILE_NAME},
            slack_enabled=True, slack_webhook="http://127.0.0.2:8080/", email_enabled=True,
            email_smtp_server="127.0.0.2", email_smtp_username="a@example.com", email_smtp_password="x",
            email_to="b@example.com")
        program = self.start()
        wait_for(lambda: all(server.connections for server in (silent_web, silent_chat, silent_mail, endless)),
                 "the checks and the alerts to hang")

        program.open_tab(TEXTS["tab_batch_url"])
        program.fill(TEXTS["group_url_list"], "http://127.0.0.2/a\nhttp://127.0.0.2/b")
        program.press(TEXTS["btn_batch_url_check"])
        wait_for(lambda: len(silent_web.connections) > 1, "the batch to hang")
        self.exit_from_tray()

        self.assertNotIn("\n[清理] forged", program.console)
        self.assertEqual(query("SELECT * FROM check_history"), [])
        self.assertEqual(query("SELECT status FROM monitor_history"), [("status_failure",)])
