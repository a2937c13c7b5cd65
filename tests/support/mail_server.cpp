/*
 * Runs an SMTP server written in Python and reads back what it saw. Received mails come from a
 * mailbox file of JSON lines, while logins and hangs show up as lines of the process's output. The
 * same options that start the server also fill in the client's configuration, so the two agree on
 * port, encryption and account.
 */
#include "support/mail_server.h"

#include "support/recording_web_server.h"
#include "support/support.h"

#include <QVariant>

namespace vantrel::test {

// The mailbox path must be declared before the process, because it goes into the process's
// arguments.
MailServer::MailServer(const MailServerOptions& options)
    : _options(options),
      _mailbox(make_temporary_folder() + "/mailbox"),
      _process(SYSTEM_PYTHON,
               {debian_path(source_path("tests/support/servers/mail_server.py")),
                "--port=" + QString::number(options.port), "--mailbox=" + debian_path(_mailbox),
                "--security=" + options.security, "--fault=" + options.fault,
                "--certificate=" + debian_path(options.certificate.certificate),
                "--key=" + debian_path(options.certificate.key), QString("--username=") + USERNAME,
                QString("--password=") + PASSWORD},
               options.port)
{
}

NotificationConfig MailServer::configured(NotificationConfig config) const
{
    config.email_enabled = true;
    config.email_smtp_server = "127.0.0.1";
    config.email_smtp_port = _options.port;
    // "starttls" and "none" both give false here, so the client's configuration does not tell them
    // apart.
    config.email_smtp_use_ssl = _options.security == u"implicit_tls";
    config.email_smtp_username = USERNAME;
    config.email_smtp_password = PASSWORD;
    config.email_to = "ops@example.test";
    return config;
}

std::vector<ReceivedMail> MailServer::mails() const
{
    std::vector<ReceivedMail> mails;
    for (const QJsonObject& mail : read_json_lines(_mailbox)) {
        mails.push_back({mail["sender"].toString(), mail["recipients"].toVariant().toStringList(),
                         mail["subject"].toString(), mail["body"].toString(), mail["raw"].toString()});
    }
    return mails;
}

bool MailServer::saw_login() const
{
    // A whole line must match, so a longer line that merely contains the word does not count.
    return _process.output().split('\n').contains("login");
}

bool MailServer::is_hanging() const
{
    return _process.output().split('\n').contains("hanging");
}

} // namespace vantrel::test
