"""Starts, watches and ends Debian's programs for a test program that runs under Wine.

Usage: debian_processes.py PORT. Wine can start a Debian program, but gives its caller no handle to wait for it or to
end it. So a test program starts this once, and it connects back to PORT on loopback. Each line that it reads is a
request in JSON, and each line that it writes the answer:

    {"do": "start", "program": P, "arguments": [...], "environment": {...}, "output": FILE}  ->  {"id": N}
    {"do": "state", "id": N}  ->  {"running": true} or {"running": false, "exit_code": C}
    {"do": "stop", "id": N}   ->  {}, once the program has been killed and has ended
    {"do": "run", "program": P, "arguments": [...], "environment": {...}}  ->  {"exit_code": C, "output": TEXT}

A request that fails, for any reason, gives {"error": TEXT}, and the next is read as before. The programs get a plain
environment and the given variables. When the test program ends, so does its connection, and every program still
running is killed.
"""

import json
import os
import pathlib
import socket
import subprocess
import sys

PLAIN_ENVIRONMENT = {
    "PATH": "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin",
    "LC_ALL": "C.UTF-8",
    "VANTREL_TEST_NETWORK": "1",
}
RUN_LIMIT = 60

processes = {}


def in_private_network():
    # In the private namespaces, process 1 is the shell of scripts/in-test-network.
    return b"in-test-network" in pathlib.Path("/proc/1/cmdline").read_bytes().split(b"\0")


def environment(request):
    return PLAIN_ENVIRONMENT | request.get("environment", {})


def start(request):
    with open(request["output"], "ab") as output:
        process = subprocess.Popen(
            [request["program"], *request["arguments"]],
            stdin=subprocess.DEVNULL,
            stdout=output,
            stderr=subprocess.STDOUT,
            env=environment(request),
        )
    processes[process.pid] = process
    return {"id": process.pid}


def state(request):
    code = processes[request["id"]].poll()
    return {"running": True} if code is None else {"running": False, "exit_code": code}


def stop(request):
    process = processes.pop(request["id"])
    process.kill()
    process.wait()
    return {}


def run(request):
    try:
        finished = subprocess.run(
            [request["program"], *request["arguments"]],
            stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            env=environment(request),
            timeout=RUN_LIMIT,
            check=False,
        )
    except subprocess.TimeoutExpired as expired:
        return {"exit_code": None, "output": (expired.output or b"").decode(errors="replace")}
    return {"exit_code": finished.returncode, "output": finished.stdout.decode(errors="replace")}


def answer(actions, line):
    # Every test that is still to run needs this helper: no request may end it.
    try:
        request = json.loads(line)
        return actions[request["do"]](request)
    except Exception as error:  # pylint: disable=broad-exception-caught
        return {"error": f"{type(error).__name__}: {error}"}


def main():
    if not in_private_network():
        sys.exit("Debian's programs are started for the tests only inside the private network.")
    actions = {"start": start, "state": state, "stop": stop, "run": run}
    stream = socket.create_connection(("127.0.0.1", int(sys.argv[1]))).makefile("rw", encoding="utf-8")
    try:
        for line in stream:
            print(json.dumps(answer(actions, line)), file=stream, flush=True)
    finally:
        for process in processes.values():
            process.kill()
            process.wait()


main()
