#!/usr/bin/python3 -I
"""Stands in for every command of the test SSH server. It records what was asked, and NEVER runs it.

It is both the forced command and the account's shell, so no real shell ever sees what a client sent. It starts in the
server's folder, where script.json gives the outcome to play for a command's first word.
"""

import json
import os
import signal
import sys
import time


def main():
    command = os.environ.get("SSH_ORIGINAL_COMMAND", "")
    with open("script.json", encoding="utf-8") as file:
        outcome = json.load(file).get(command.partition(" ")[0], {"status": 127, "errors": b"command not found".hex()})

    typed = sys.stdin.buffer.readline().decode() if outcome.get("reads_line") else ""
    with open("commands", "a", encoding="utf-8") as file:
        print(json.dumps({"command": command, "input": typed, "terminal": os.isatty(0)}), file=file)

    for stream, key in ((sys.stdout, "output"), (sys.stderr, "errors")):
        stream.buffer.write(bytes.fromhex(outcome.get(key, "")))
        stream.flush()

    # The process that cuts the connection must outlive the terminal.
    signal.signal(signal.SIGHUP, signal.SIG_IGN)
    connection = os.getppid()
    ending = outcome.get("ending", "exit")
    if ending == "wait":
        time.sleep(60)
    if ending == "drop":
        os.kill(connection, signal.SIGKILL)
    if ending in ("exit_then_drop", "signal_then_drop") and os.fork() == 0:
        time.sleep(0.5)
        os.kill(connection, signal.SIGKILL)
    elif ending in ("signal", "signal_then_drop"):
        os.kill(os.getpid(), signal.SIGTERM)
    sys.exit(outcome["status"])


main()
