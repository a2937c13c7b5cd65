"""The running program, when its surroundings fail."""

import sqlite3
import time
from contextlib import closing
from datetime import datetime

from desktop import wait_for
from journey import TEXTS, DebianJourney
from program import database_file, query
from servers import RudeServer, WebServer, reset, stall, stream, trickle

HOSTILE_NAME = "<img src=x><b>Shop</b>\r\n[清理] forged %1 {name} " + "W" * 10000


class Faults(DebianJourney):
    def test_a_damaged_database_is_named_and_left_alone(self):
        database_file().parent.mkdir()
        database_file().write_bytes(b"not a database " * 500)

        program = self.start()
        program.find_containing(str(database_file()), "label")
        program.press("OK")

        self.assertEqual(program.process.wait(60), 1)
        self.assertIn(str(database_file()), program.console)
        self.assertEqual(database_file().read_bytes(), b"not a database " * 500)

    def test_a_long_lock_costs_no_check_no_row_and_no_time(self):
        shop, chat = self.serve_shop_and_chat()
        self.preset(monitor_interval=10, retry_count=0)
        self.store_monitors({"url": "http://127.0.0.2/"}, slack_enabled=True, slack_webhook="http://127.0.0.1:8080/")
        program = self.start()
        wait_for(lambda: query("SELECT 1 FROM monitor_events"), "the first result")
        # A second before the next check is due.
        time.sleep(shop.requests[0][0] + 9 - time.monotonic())

        # As a backup tool would hold it, while the shop breaks down.
        with closing(sqlite3.connect(database_file(), timeout=30)) as backup_tool:
            backup_tool.execute("BEGIN EXCLUSIVE")
            locked_at = time.monotonic()
            shop.status = 500
            time.sleep(30)
            checks = [moment for moment, _ in shop.requests]
            alerts = list(chat.post_times)
        before = [moment for moment in checks if moment < locked_at]
        during = checks[len(before):]

        self.assertEqual(len(during), 3)
        for earlier, later in zip(during, during[1:]):
            self.assertAlmostEqual(later - earlier, 10, delta=1)
        self.assertLess(alerts[0] - during[0], 1.5)
        self.assertIn("Service Down", chat.posts[0]["text"])

        rows = wait_for(lambda: (rows := query("SELECT status, check_time FROM monitor_history ORDER BY id"))
                        and len(rows) >= len(checks) and rows, "the rows of the lock")
        self.assertEqual([status for status, _ in rows[:len(checks)]],
                         ["status_normal"] * len(before) + ["status_failure"] * 3)
        stamps = [datetime.fromisoformat(stamp) for _, stamp in rows[len(before):len(checks)]]
        for earlier, later in zip(stamps, stamps[1:]):
            self.assertAlmostEqual((later - earlier).total_seconds(), 10, delta=1)
        events = wait_for(lambda: (events := [message for message, in query("SELECT message FROM monitor_events")])
                          and "notification_slack_success" in events and events, "the alert's row")
        self.assertIn("status_changed|status_normal|status_failure", events)
        self.assertNotIn("记录监控", program.console)

        program.open_tab(TEXTS["tab_monitor"])
        program.find("Failure: 1")
        self.exit_from_tray()

    def test_servers_that_trickle_hold_up_no_other_monitor(self):
        web = self.serve(WebServer("127.0.0.2", 80))
        tarpits = [self.serve(RudeServer("127.0.0.3", 8000 + number, trickle)) for number in range(5)]
        self.preset(monitor_interval=10)
        # They come first in the list, so they take every worker in the first pass.
        self.store_monitors(*({"name": f"A tarpit {number}", "url": f"http://127.0.0.3:{8000 + number}/"}
                              for number in range(5)),
                            *({"name": f"B shop {number}", "url": f"http://127.0.0.2/shop{number}"}
                              for number in range(20)))
        self.start()

        def checks_of(number):
            return [moment for moment, path in web.requests if path == f"/shop{number}"]

        wait_for(lambda: all(len(checks_of(number)) >= 5 for number in range(20)), "five checks of each shop", 90)
        for number in range(20):
            checks = checks_of(number)[:5]
            for earlier, later in zip(checks, checks[1:]):
                self.assertAlmostEqual(later - earlier, 10, delta=1.5, msg=f"shop {number}")
        self.assertTrue(all(tarpit.connections for tarpit in tarpits))
        self.exit_from_tray()

    def test_a_kill_while_rows_wait_loses_no_row_written_before(self):
        web = self.serve(WebServer("127.0.0.2", 80))
        self.preset(monitor_interval=10, retry_count=0)
        self.store_monitors(*({"name": f"Shop {number}", "url": f"http://127.0.0.2/shop{number}"}
                              for number in range(20)))
        program = self.start()
        written = wait_for(lambda: (rows := query("SELECT * FROM monitor_history ORDER BY id")) and len(rows) >= 20
                           and rows, "the first pass")

        with closing(sqlite3.connect(database_file(), timeout=30)) as backup_tool:
            backup_tool.execute("BEGIN EXCLUSIVE")
            checks = len(web.requests)
            wait_for(lambda: len(web.requests) >= checks + 20, "a pass during the lock")
        # While the waiting rows are being written.
        program.kill()

        self.assertEqual(query("PRAGMA integrity_check"), [("ok",)])
        rows = query("SELECT * FROM monitor_history ORDER BY id")
        self.assertEqual(rows[:len(written)], written)
        stamps = [row[4] for row in rows]
        self.assertEqual(stamps, sorted(stamps))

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
