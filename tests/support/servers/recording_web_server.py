"""A web server that records every request and answers as the test has told it to.

Usage: recording_web_server.py PORT FOLDER

FOLDER/replies.json maps a path to its reply, and is read for each request. FOLDER/requests gets a line of JSON for each.
"""

import http.server
import json
import pathlib
import sys
import threading

PORT = int(sys.argv[1])
FOLDER = pathlib.Path(sys.argv[2])
DEFAULT_REPLY = {"status": 200, "body": "ok"}
lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    def answer(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        replies = json.loads((FOLDER / "replies.json").read_bytes())
        reply = replies.get(self.path.partition("?")[0], DEFAULT_REPLY)
        request = {
            "method": self.command,
            "target": self.path,
            "content_type": self.headers.get("Content-Type", ""),
            "body": body.decode(errors="replace"),
        }
        with lock, open(FOLDER / "requests", "a") as requests:
            requests.write(json.dumps(request) + "\n")

        payload = reply["body"].encode()
        self.send_response(reply["status"])
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(payload)

    do_GET = do_HEAD = do_POST = do_PUT = answer


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = 128


Server(("127.0.0.1", PORT), Handler).serve_forever()
