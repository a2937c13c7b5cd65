"""The servers that the program meets on its journeys."""

import contextlib
import email
import email.policy
import json
import logging
import socket
import socketserver
import ssl
import struct
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

from desktop import run

logging.getLogger("mail.log").setLevel(logging.ERROR)


class Certificate:
    """For 127.0.0.1, valid for 90 days. It signs itself: on Debian the program trusts it through SSL_CERT_FILE, under
    Wine through the user's root store."""

    def __init__(self, folder):
        self.file, key = folder / "certificate.pem", folder / "key.pem"
        run("openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-days", 90,
            "-subj", "/O=Journey Issuer/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
            "-keyout", key, "-out", self.file)
        self.server_context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        self.server_context.load_cert_chain(self.file, key)


class WebServer:
    """Answers /404 and the like with that status and all else with `status`, and keeps the JSON that is posted to it.
    `requests` and `post_times` hold the moments of the requests, by `time.monotonic()`."""

    def __init__(self, address, port, certificate=None):
        self.posts = posts = []
        self.post_times = post_times = []
        self.requests = requests = []
        self.status = 200
        server = self

        class Handler(BaseHTTPRequestHandler):
            def do_HEAD(self):
                requests.append((time.monotonic(), self.path))
                self.send_response(int(self.path[1:]) if self.path[1:].isdigit() else server.status)
                self.send_header("Content-Length", "2")
                self.end_headers()

            def do_GET(self):
                self.do_HEAD()
                self.wfile.write(b"ok")

            def do_POST(self):
                post_times.append(time.monotonic())
                posts.append(json.loads(self.rfile.read(int(self.headers["Content-Length"]))))
                self.do_GET()

            def log_message(self, *_):
                pass

        self._server = ThreadingHTTPServer((address, port), Handler)
        # Port probes hang up without a word.
        self._server.handle_error = lambda *_: None
        if certificate:
            self._server.socket = certificate.server_context.wrap_socket(self._server.socket, server_side=True,
                                                                         do_handshake_on_connect=False)
        threading.Thread(target=self._server.serve_forever, args=(0.05,), daemon=True).start()

    def stop(self):
        self._server.shutdown()
        self._server.server_close()


class RudeServer:
    """Accepts every connection, and hands it to `behave` on a thread of its own."""

    def __init__(self, address, port, behave):
        self.connections = connections = []

        class Handler(socketserver.BaseRequestHandler):
            def handle(self):
                connections.append(self.request)
                with contextlib.suppress(OSError):
                    behave(self.request)

        self._server = socketserver.ThreadingTCPServer((address, port), Handler)
        self._server.daemon_threads = True
        threading.Thread(target=self._server.serve_forever, args=(0.05,), daemon=True).start()

    def stop(self):
        self._server.shutdown()
        self._server.server_close()


def stall(connection):
    while connection.recv(4096):
        pass


def reset(connection):
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    connection.close()


def trickle(connection):
    """Sends the beginning of a head that never ends, a byte every half second."""
    connection.recv(4096)
    connection.sendall(b"HTTP/1.1 200 OK\r\nX-Slow: ")
    while True:
        time.sleep(0.5)
        connection.sendall(b"x")


def stream(connection):
    connection.sendall(b"HTTP/1.1 200 OK\r\n\r\n")
    while True:
        connection.sendall(b"x" * 4096)
        time.sleep(0.01)


class MailServer:
    """Implicit TLS on port 465. It takes mail only after a login with this password."""

    def __init__(self, certificate, password):
        self.subjects = []
        self._controller = Controller(
            self, hostname="127.0.0.1", port=465, ssl_context=certificate.server_context, ready_timeout=30,
            auth_required=True, auth_require_tls=False,
            authenticator=lambda *call: AuthResult(success=call[-1].password == password.encode(), handled=False))
        self._controller.start()

    async def handle_DATA(self, _server, _session, envelope):
        self.subjects.append(str(email.message_from_bytes(envelope.content, policy=email.policy.default)["Subject"]))
        return "250 OK"

    def stop(self):
        self._controller.stop()
