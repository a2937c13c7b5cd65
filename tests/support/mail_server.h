#pragma once

#include "core/notification_config.h"
#include "support/certificates.h"
#include "support/server_process.h"

#include <vector>

namespace vantrel::test {

struct ReceivedMail {
    /// Of the envelope.
    QString sender;
    QStringList recipients;
    /// Decoded, as a mail reader shows them.
    QString subject;
    QString body;
    /// The message as it came.
    QString raw;
};

struct MailServerOptions {
    int port = 4650;
    /// "implicit_tls", "starttls" or "none".
    QString security = "implicit_tls";
    /// "none", "no_login", "hang_at_message", "hang_at_quit" or "drop_at_quit".
    QString fault = "none";
    CertificateFiles certificate = good_certificate();
};

/// A real SMTP server on loopback, with one account. It refuses the recipient "nobody@…".
class MailServer {
public:
    static constexpr char USERNAME[] = "alerts@example.test";
    static constexpr char PASSWORD[] = "mail-pässword";

    explicit MailServer(const MailServerOptions& options = {});

    /// The configuration with e-mail switched on, through this server to "ops@example.test".
    NotificationConfig configured(NotificationConfig config = {}) const;

    /// Oldest first. A mail is recorded before it is acknowledged.
    std::vector<ReceivedMail> mails() const;
    /// Whether anybody has sent a password, right or wrong.
    bool saw_login() const;
    bool is_hanging() const;

private:
    MailServerOptions _options;
    QString _mailbox;
    ServerProcess _process;
};

} // namespace vantrel::test
