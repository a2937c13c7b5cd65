"""What every journey starts from: a new user on a new desktop, on Debian or under Wine."""

import json
import os
import sys
import tempfile
import unittest
from pathlib import Path

from desktop import Desktop, wait_for
from program import Program, load_texts, query
from servers import Certificate, WebServer

TEXTS = load_texts("en_US")


class Journey(unittest.TestCase):
    """The servers of a journey end with it, and a journey that fails leaves what the program showed and printed."""

    program = None

    def tearDown(self):
        if self.program and self.program.is_running():
            # Only a journey that has failed leaves the program running.
            self.keep_the_screen()
            self.program.kill()
        if self.program:
            print("On the console:", self.program.console, sep="\n", file=sys.stderr)

    def keep_the_screen(self):
        raise NotImplementedError

    def serve(self, server):
        self.addCleanup(server.stop)
        return server

    def serve_shop_and_chat(self):
        """A web shop to watch on 127.0.0.2, and a chat service for the alerts on port 8080."""
        return self.serve(WebServer("127.0.0.2", 80)), self.serve(WebServer("127.0.0.1", 8080))


class DebianJourney(Journey):
    """One journey in each process: the accessibility library can't change to another desktop."""

    def setUp(self):
        assert os.environ.get("VANTREL_TEST_NETWORK") == "1", "Start a journey through tests/e2e/run"
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(ignore_cleanup_errors=True)))
        self.desktop = Desktop(self.folder)
        self.addCleanup(self.desktop.close)
        self.certificate = Certificate(self.folder)

    def keep_the_screen(self):
        print("On the screen:", self.program.describe(), sep="\n", file=sys.stderr)

    def preset(self, **settings):
        file = Path(os.environ["XDG_CONFIG_HOME"]) / "Tevo" / "DozevudAdavaru.conf"
        file.parent.mkdir(exist_ok=True)
        file.write_text("[General]\n" + "".join(f"{key}={value}\n" for key, value in settings.items()))

    def start(self, **environment):
        self.program = Program(self.folder, {"SSL_CERT_FILE": str(self.certificate.file), **environment})
        return self.program

    def exit_from_tray(self):
        self.program.exit_from_tray()
        wait_for(lambda: self.program.process.poll() is not None, "the program to end")
        self.assertEqual(self.program.process.returncode, 0)
        self.assertIn("[清理] 清理完成", self.program.console)

    def store_monitors(self, *monitors, **alert_settings):
        """Before the start: monitors, each a dictionary of columns, and how to alert, as an earlier run left them."""
        self.start().find(TEXTS["tab_quick"])
        self.exit_from_tray()
        for monitor in monitors:
            row = {"name": "Monitor", "monitor_type": "HTTP(s)", "interval": 10, "created_at": "", **monitor}
            query(f"INSERT INTO monitors ({', '.join(row)}) VALUES ({', '.join('?' * len(row))})", *row.values())
        query("INSERT INTO notification_configs VALUES (1, 'global_config', ?, '')", json.dumps(alert_settings))

    def add_monitor(self, name, url):
        program = self.program
        program.open_tab(TEXTS["tab_monitor"])
        program.press(TEXTS["add_monitor"])
        program.fill(TEXTS["display_name"], name)
        program.fill(TEXTS["url_label"], url)
        program.fill(TEXTS["heartbeat_interval"], "10", "spin button")
        program.press(TEXTS["save"])
        program.find(TEXTS["monitor_added"])
        program.press("OK")
