"""The running program, when its surroundings fail."""

import os
import re
import sqlite3
import time
from contextlib import closing
from datetime import datetime

from desktop import wait_for
from journey import TEXTS, DebianJourney
from program import database_file, query
from servers import RudeServer, WebServer, reset, stall, stream, trickle

HOSTILE_NAME = "<img src=x><b>Shop</b>\r\n[清理] forged %1 {name} " + "W" * 10000
# A connection to it hangs in the system while the test wants, whatever the program asks.
HANGING_ADDRESS = "127.0.0.9"
WAITING = "[监控记录] 数据库暂时不能写入，监控记录在内存中等待，约每秒重试一次: disk I/O error"
GOING_ON = "[监控记录] 数据库已恢复写入，等待的监控记录继续写入"


class Faults(DebianJourney):
    @property
    def failing_disk(self):
        """While it exists, every write to the database fails with an I/O error."""
        return self.folder / "failing disk"

    @property
    def hanging_connect(self):
        """While it exists, a connection to the hanging address hangs."""
        return self.folder / "hanging connect"

    def start_with_faults(self):
        return self.start(LD_PRELOAD=os.environ["VANTREL_SYSTEM_FAULTS"],
                          ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0",
                          FAULTS_DISK_FILE=database_file().name, FAULTS_DISK_FAILS_WHILE=str(self.failing_disk),
                          FAULTS_CONNECT_HANGS_TO=HANGING_ADDRESS,
                          FAULTS_CONNECT_HANGS_WHILE=str(self.hanging_connect))

    def wait_for_console(self, piece):
        wait_for(lambda: piece in self.program.console, repr(piece))
        return time.monotonic()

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

    def test_a_disk_that_fails_every_write_for_a_while_loses_no_record(self):
        shop = self.serve(WebServer("127.0.0.2", 80))
        self.preset(monitor_interval=10, retry_count=0)
        self.store_monitors({"url": "http://127.0.0.2/"})
        program = self.start_with_faults()
        wait_for(lambda: query("SELECT 1 FROM monitor_events"), "the first result")
        time.sleep(shop.requests[0][0] + 9 - time.monotonic())

        # As a failing disk or a share that has gone away, while the shop breaks down.
        self.failing_disk.touch()
        failing_from = time.monotonic()
        shop.status = 500
        time.sleep(12)
        self.failing_disk.unlink()
        checks = len(shop.requests)

        rows = wait_for(lambda: (rows := query("SELECT status, check_time FROM monitor_history ORDER BY id"))
                        and len(rows) >= checks and rows[:checks], "the rows of the failing disk")
        before = len([moment for moment, _ in shop.requests[:checks] if moment < failing_from])
        self.assertEqual(checks - before, 2)
        self.assertEqual([status for status, _ in rows], ["status_normal"] * before + ["status_failure"] * 2)
        stamps = [stamp for _, stamp in rows]
        self.assertEqual(stamps, sorted(stamps))
        events = query("SELECT message, event_time FROM monitor_events ORDER BY id")
        outage = [time for message, time in events if message == "status_changed|status_normal|status_failure"]
        self.assertEqual(len(outage), 1)
        self.assertTrue(stamps[before] <= outage[0] < stamps[before + 1], (stamps, outage))
        self.assertEqual(program.console.count(WAITING), 1)
        self.assertEqual(program.console.count(GOING_ON), 1)
        self.assertLess(program.console.index(WAITING), program.console.index(GOING_ON))
        self.assertNotIn("丢弃", program.console)
        self.exit_from_tray()

    def test_a_row_that_a_trigger_refuses_is_lost_alone(self):
        web = self.serve(WebServer("127.0.0.2", 80))
        self.preset(monitor_interval=10, retry_count=0)
        self.store_monitors(*({"name": name, "url": f"http://127.0.0.2/{name}"} for name in ("A", "B", "C")))
        program = self.start()
        wait_for(lambda: len(query("SELECT 1 FROM monitor_history")) >= 3, "the first pass")

        with closing(sqlite3.connect(database_file(), timeout=30)) as backup_tool:
            backup_tool.execute("BEGIN EXCLUSIVE")
            checks = len(web.requests)
            wait_for(lambda: len(web.requests) >= checks + 3, "a pass during the lock")
            # The rows of the pass now wait together, to be written in one go.
            time.sleep(1)
            backup_tool.execute("CREATE TRIGGER refuse_b BEFORE INSERT ON monitor_history "
                                "WHEN NEW.monitor_id = (SELECT id FROM monitors WHERE name = 'B') "
                                "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
            backup_tool.commit()
        self.wait_for_console("[监控记录] 数据库拒绝了监控项 B 的一条记录，已丢弃: refused by the test")
        query("DROP TRIGGER refuse_b")

        rows = query("SELECT name, COUNT(*) FROM monitor_history JOIN monitors ON monitors.id = monitor_id "
                     "GROUP BY name ORDER BY name")
        self.assertEqual(rows, [("A", 2), ("B", 1), ("C", 2)])
        self.assertEqual(program.console.count("数据库拒绝了"), 1)
        self.exit_from_tray()

    def test_the_waiting_rows_have_their_last_second_after_a_slow_tear_down(self):
        shop = self.serve(WebServer("127.0.0.2", 80))
        self.preset(monitor_interval=10, retry_count=0)
        self.store_monitors({"name": "Shop", "url": "http://127.0.0.2/"},
                            {"name": "Stuck", "url": f"http://{HANGING_ADDRESS}/"})
        cases = [
            ("a lock that ends half a second into the last second", 0.5, []),
            ("a lock that lasts", None, ["[监控记录] 退出时仍有 1 条监控记录未能写入数据库，已丢失"]),
        ]
        for name, lock_ends, lines in cases:
            with self.subTest(name):
                written = len(query("SELECT 1 FROM monitor_history"))
                checks = len(shop.requests)
                self.hanging_connect.touch()
                program = self.start_with_faults()
                wait_for(lambda: len(query("SELECT 1 FROM monitor_history")) > written, "the first row")

                with closing(sqlite3.connect(database_file(), timeout=30)) as backup_tool:
                    backup_tool.execute("BEGIN EXCLUSIVE")
                    wait_for(lambda: len(shop.requests) >= checks + 2, "a check during the lock")
                    time.sleep(1)
                    program.exit_from_tray()
                    # The stuck check ignores its stop, and so holds up the tear-down for two seconds.
                    time.sleep(self.wait_for_console("[清理] 开始清理...") + 2 - time.monotonic())
                    self.hanging_connect.unlink()
                    torn_down = self.wait_for_console("[清理] 监控调度器已停止")
                    if lock_ends is not None:
                        time.sleep(torn_down + lock_ends - time.monotonic())
                        backup_tool.rollback()
                    wait_for(lambda: program.process.poll() is not None, "the program to end")
                    ended = time.monotonic()

                self.assertEqual(program.process.returncode, 0)
                self.assertGreater(ended - torn_down, 1 if lock_ends is None else lock_ends)
                rows = query("SELECT 1 FROM monitor_history JOIN monitors ON monitors.id = monitor_id "
                             "WHERE name = 'Shop'")
                self.assertEqual(len(rows), len(shop.requests) - len(lines))
                self.assertEqual(re.findall(r".*已丢失.*", program.console), lines)
