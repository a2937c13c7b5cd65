"""The server's side of an NTLM login, for the tests of the security context.

Usage: security_peer.py PORT. It connects to the test and answers each line "VERB HEX" with "ok HEX" or "error HEX".
"""

import os
import socket
import sys
import tempfile

import gssapi

ACCOUNTS = "OFFICE:operator:pass-密码\n"


def main():
    with tempfile.TemporaryFile("w", encoding="utf-8") as accounts:
        accounts.write(ACCOUNTS)
        accounts.flush()
        os.environ["NTLM_USER_FILE"] = f"/proc/self/fd/{accounts.fileno()}"
        context = gssapi.SecurityContext(usage="accept")
        verbs = {
            "step": lambda token: context.step(token) or b"",
            "seal": lambda message: context.wrap(message, encrypt=True).message,
            "unseal": lambda token: context.unwrap(token).message,
        }
        stream = socket.create_connection(("127.0.0.1", int(sys.argv[1]))).makefile("rw")
        for line in stream:
            verb, _, argument = line.strip().partition(" ")
            try:
                print("ok", verbs[verb](bytes.fromhex(argument)).hex(), file=stream, flush=True)
            except gssapi.exceptions.GSSError as error:
                print("error", str(error).encode().hex(), file=stream, flush=True)


main()
