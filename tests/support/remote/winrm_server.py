"""A scripted WS-Management server with real NTLM and Kerberos. It records commands and NEVER runs them.

Usage: winrm_server.py ADDRESS PORT FOLDER. FOLDER/script.json says what to answer. The server appends every request to
FOLDER/requests, and every byte that it receives or sends to FOLDER/traffic.
"""

import base64
import http.server
import json
import os
import re
import struct
import sys
import threading
import xml.etree.ElementTree as xml
from pathlib import Path

import gssapi

NAMESPACES = {
    "s": "http://www.w3.org/2003/05/soap-envelope",
    "a": "http://schemas.xmlsoap.org/ws/2004/08/addressing",
    "w": "http://schemas.dmtf.org/wbem/wsman/1/wsman.xsd",
    "x": "http://schemas.xmlsoap.org/ws/2004/09/transfer",
    "rsp": "http://schemas.microsoft.com/wbem/wsman/1/windows/shell",
}
SHELL = NAMESPACES["rsp"]
ACTIONS = {f"{NAMESPACES['x']}/{name}": name for name in ("Create", "Delete")} | {
    f"{SHELL}/{name}": name for name in ("Command", "Receive", "Signal")
}
SHELL_ID = "11111111-AAAA-4BBB-8CCC-000000000001"
COMMAND_ID = "22222222-AAAA-4BBB-8CCC-000000000002"

PROTOCOL = "application/HTTP-SPNEGO-session-encrypted"
SEALED_TYPE = f'multipart/encrypted;protocol="{PROTOCOL}";boundary="Encrypted Boundary"'
SEALED_HEAD = (
    f"--Encrypted Boundary\r\n\tContent-Type: {PROTOCOL}\r\n"
    "\tOriginalContent: type=application/soap+xml;charset=UTF-8;Length=%d\r\n"
    "--Encrypted Boundary\r\n\tContent-Type: application/octet-stream\r\n"
).encode()
SEALED_TAIL = b"--Encrypted Boundary--\r\n"

folder = Path(sys.argv[3])


def append(name, data):
    with open(folder / name, "ab") as file:
        file.write(data)


def envelope(action, relates_to, body):
    declarations = " ".join(f'xmlns:{prefix}="{name}"' for prefix, name in NAMESPACES.items())
    header = f"<a:Action>{action}</a:Action><a:RelatesTo>{relates_to}</a:RelatesTo>"
    return f"<s:Envelope {declarations}><s:Header>{header}</s:Header><s:Body>{body}</s:Body></s:Envelope>".encode()


def fault(subcode, reason):
    return (
        f"<s:Fault><s:Code><s:Value>s:Receiver</s:Value><s:Subcode><s:Value>{subcode}</s:Value></s:Subcode></s:Code>"
        f'<s:Reason><s:Text xml:lang="en-US">{reason}</s:Text></s:Reason></s:Fault>'
    )


class Connection(http.server.BaseHTTPRequestHandler):
    """As on Windows, a login lasts as long as its connection."""

    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True
    context = None
    receives = 0

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        append("traffic", self.raw_requestline + self.headers.as_bytes() + body)
        self.script = json.loads((folder / "script.json").read_text())
        if self.path != "/wsman":
            self.reply(404)
        elif self.context is None or not self.context.complete:
            self.log_in()
        elif self.headers["Content-Type"] != SEALED_TYPE:
            self.reply(400)
        else:
            self.serve(xml.fromstring(self.unseal(body)))

    def reply(self, status, body=b"", headers=()):
        append("traffic", body)
        self.send_response(status)
        for name, value in (*headers, ("Content-Length", len(body))):
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def log_in(self):
        scheme, _, token = self.headers.get("Authorization", "").partition(" ")
        try:
            if scheme != "Negotiate":
                raise ValueError("no token")
            if self.context is None:
                self.context = gssapi.SecurityContext(usage="accept")
                self.is_ntlm = base64.b64decode(token).startswith(b"NTLMSSP")
            answer = self.context.step(base64.b64decode(token))
            status = 200 if self.context.complete else 401
        except (gssapi.exceptions.GSSError, ValueError):
            self.context, answer, status = None, None, 401
        if answer and self.script["trouble"] != "no_proof":
            self.reply(status, headers=[("WWW-Authenticate", "Negotiate " + base64.b64encode(answer).decode())])
        else:
            offers = [("WWW-Authenticate", offer) for offer in ("Negotiate", "Kerberos", 'Basic realm="WSMAN"')]
            self.reply(status, headers=offers if status == 401 else ())

    def unseal(self, body):
        length = int(re.search(rb"Length=(\d+)", body)[1])
        head = SEALED_HEAD % length
        assert body.startswith(head) and body.endswith(SEALED_TAIL)
        (size,) = struct.unpack_from("<I", body, len(head))
        token = body[len(head) + 4 : -len(SEALED_TAIL)]
        if self.is_ntlm:
            assert size == 16
            message, encrypted, _ = self.context.unwrap(token)
        else:
            header = (gssapi.raw.IOVBufferType.header, False, token[:size])
            parts = gssapi.raw.IOV(header, token[size:], std_layout=False)
            encrypted, _ = gssapi.raw.unwrap_iov(self.context, parts)
            message = parts[1].value
        assert encrypted and len(message) == length
        return message

    def seal(self, message):
        if self.is_ntlm:
            token = self.context.wrap(message, encrypt=True).message
        else:
            kinds = gssapi.raw.IOVBufferType
            parts = gssapi.raw.IOV(kinds.header, message, kinds.padding, std_layout=False)
            gssapi.raw.wrap_iov(self.context, parts, confidential=True)
            token = b"".join(part.value or b"" for part in parts)
        return SEALED_HEAD % len(message) + struct.pack("<I", len(token) - len(message)) + token + SEALED_TAIL

    def serve(self, request):
        def text(path):
            return request.findtext(path, "", NAMESPACES)

        action = ACTIONS[text("s:Header/a:Action")]
        assert text("s:Header/w:ResourceURI") == SHELL + "/cmd"
        assert action == "Create" or text(".//w:Selector[@Name='ShellId']") == SHELL_ID
        assert action not in ("Receive", "Signal") or request.find(f".//*[@CommandId='{COMMAND_ID}']") is not None
        words = [action] + [word.text for word in request.findall(".//rsp:CommandLine/*", NAMESPACES)]
        record = {"request": " ".join(words), "mechanism": "NTLM" if self.is_ntlm else "Kerberos"}
        append("requests", json.dumps(record).encode() + b"\n")

        trouble = self.script["trouble"] if action == self.script["trouble_at"] else "none"
        status, body = {
            "fault": (500, fault("w:AccessDenied", "Access is denied.")),
            "operation_timeout": (500, fault("w:TimedOut", "Der Vorgang dauerte zu lange.")),
            "empty_answer": (200, ""),
            "broken_xml": (200, "<rsp:Unclosed>"),
            "never_done": (200, self.received("", "Running")),
            "no_exit_code": (200, self.received("", "Done")),
        }.get(trouble) or (200, self.answer_to(action))
        plain = envelope(text("s:Header/a:Action") + "Response", text("s:Header/a:MessageID"), body)
        self.deliver(status, plain, trouble)

    def deliver(self, status, plain, trouble):
        if trouble == "silence":
            threading.Event().wait()
        elif trouble == "hang_up":
            self.close_connection = True
        elif trouble == "unsealed":
            self.reply(status, plain, [("Content-Type", "application/soap+xml;charset=UTF-8")])
        else:
            sealed = bytearray(self.seal(plain))
            if trouble == "altered":
                sealed[-len(SEALED_TAIL) - 1] ^= 1
            self.reply(status, sealed, [("Content-Type", SEALED_TYPE)])

    def answer_to(self, action):
        if action == "Create":
            selector = f'<w:SelectorSet><w:Selector Name="ShellId">{SHELL_ID}</w:Selector></w:SelectorSet>'
            return f"<x:ResourceCreated><a:ReferenceParameters>{selector}</a:ReferenceParameters></x:ResourceCreated>"
        if action == "Command":
            return f"<rsp:CommandResponse><rsp:CommandId>{COMMAND_ID}</rsp:CommandId></rsp:CommandResponse>"
        if action == "Receive":
            # The error output comes in two answers, cut wherever its middle falls.
            errors = bytes.fromhex(self.script["errors"])
            self.receives += 1
            if self.receives % 2:
                return self.received(self.stream("stderr", errors[: len(errors) // 2]), "Running")
            streams = self.stream("stdout", b"output") + self.stream("stderr", errors[len(errors) // 2 :])
            return self.received(streams, "Done", f"<rsp:ExitCode>{self.script['status']}</rsp:ExitCode>")
        return "<rsp:SignalResponse/>" if action == "Signal" else ""

    @staticmethod
    def stream(name, data):
        return f'<rsp:Stream Name="{name}" CommandId="{COMMAND_ID}">{base64.b64encode(data).decode()}</rsp:Stream>'

    @staticmethod
    def received(streams, state, exit_code=""):
        attributes = f'CommandId="{COMMAND_ID}" State="{SHELL}/CommandState/{state}"'
        state_element = f"<rsp:CommandState {attributes}>{exit_code}</rsp:CommandState>"
        return f"<rsp:ReceiveResponse>{streams}{state_element}</rsp:ReceiveResponse>"


os.environ["NTLM_USER_FILE"] = str(folder / "accounts")
http.server.ThreadingHTTPServer((sys.argv[1], int(sys.argv[2])), Connection).serve_forever()
