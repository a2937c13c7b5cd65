"""The helper that starts Debian's programs for the tests under Wine answers every request, also one that fails, and
stays up for the next."""

import json
import os
import socket
import subprocess
import sys
import unittest
from pathlib import Path

HELPER = Path(__file__).resolve().parents[1] / "support" / "servers" / "debian_processes.py"


class DebianProcesses(unittest.TestCase):
    def setUp(self):
        if os.environ.get("VANTREL_TEST_NETWORK") != "1":
            self.skipTest("The helper runs only inside the private network")
        listener = socket.create_server(("127.0.0.1", 0))
        self.addCleanup(listener.close)
        helper = subprocess.Popen([sys.executable, "-I", HELPER, str(listener.getsockname()[1])])
        self.addCleanup(helper.wait)
        listener.settimeout(30)
        connection, _ = listener.accept()
        # The helper ends when its connection does, which the stream holds open too.
        self.addCleanup(connection.close)
        self.stream = connection.makefile("rw", encoding="utf-8")
        self.addCleanup(self.stream.close)

    def ask(self, line):
        print(line, file=self.stream, flush=True)
        return json.loads(self.stream.readline())

    def test_every_failed_request_gets_its_error_and_the_next_is_served(self):
        cases = [
            ("not json", "JSONDecodeError"),
            ('{"do": "reboot"}', "KeyError: 'reboot'"),
            ('{"do": "state", "id": 99999}', "KeyError: 99999"),
            ('{"do": "stop"}', "KeyError: 'id'"),
            ('{"do": "start", "program": "/nonexistent", "arguments": [], "output": "/dev/null"}',
             "FileNotFoundError"),
            ('{"do": "run", "program": "true", "arguments": 5}', "TypeError"),
        ]
        for request, error in cases:
            with self.subTest(request):
                self.assertIn(error, self.ask(request).get("error", ""))

        self.assertEqual(self.ask('{"do": "run", "program": "echo", "arguments": ["still here"]}'),
                         {"exit_code": 0, "output": "still here\n"})


if __name__ == "__main__":
    unittest.main()
