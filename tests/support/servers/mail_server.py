"""A real SMTP server that writes each message, as a mail reader would see it, as a line of JSON to a file."""

import argparse
import asyncio
import email
import email.policy
import json
import logging
import ssl

from aiosmtpd.smtp import SMTP, AuthResult

parser = argparse.ArgumentParser()
for name in ("port", "mailbox", "security", "fault", "certificate", "key", "username", "password"):
    parser.add_argument("--" + name, required=True)
options = parser.parse_args()


async def hang_at(stage):
    if options.fault == "hang_at_" + stage:
        print("hanging", flush=True)
        await asyncio.Event().wait()


class Handler:
    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        if options.fault == "no_login":
            return [line for line in responses if "AUTH" not in line]
        return responses

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("nobody@"):
            return "550 5.1.1 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        await hang_at("message")
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        mail = {
            "sender": envelope.mail_from,
            "recipients": envelope.rcpt_tos,
            "subject": str(message["Subject"]),
            "body": message.get_content(),
            "raw": envelope.content.decode(),
        }
        with open(options.mailbox, "a") as mailbox:
            mailbox.write(json.dumps(mail) + "\n")
        return "250 OK"

    async def handle_QUIT(self, server, session, envelope):
        await hang_at("quit")
        if options.fault == "drop_at_quit":
            server.transport.abort()
        return "221 Bye"


def authenticate(server, session, envelope, mechanism, login):
    print("login", flush=True)
    expected = (options.username.encode(), options.password.encode())
    return AuthResult(success=(login.login, login.password) == expected, handled=False)


async def serve():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(options.certificate, options.key)
    starttls = options.security == "starttls"

    def connection():
        return SMTP(Handler(), hostname="mail.test", tls_context=context if starttls else None,
                    require_starttls=starttls, authenticator=authenticate, auth_require_tls=starttls)

    server = await asyncio.get_running_loop().create_server(
        connection, "127.0.0.1", int(options.port), ssl=context if options.security == "implicit_tls" else None)
    await server.serve_forever()


logging.disable(logging.WARNING)
asyncio.run(serve())
