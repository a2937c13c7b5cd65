#pragma once

#include "core/language.h"
#include "core/notification_config.h"
#include "notify/mail_message.h"
#include "notify/smtp.h"

#include <stop_token>

namespace vantrel {

struct EmailOutcome {
    bool success;
    /// A whole sentence in the notifier's language; empty on success. It never holds the password.
    QString error;
};

/// Sends plain-text mail through the account of a notification configuration.
class EmailNotifier {
public:
    EmailNotifier(const NotificationConfig& config, Language language);

    /// Blocks until the connection is closed, and turns every failure into its result.
    EmailOutcome send_email(const EmailContent& content, const std::stop_token& stop = {}) const;

private:
    void _deliver(const EmailContent& content, const std::stop_token& stop) const;

    SmtpAccount _account;
    QString _email_to;
    Language _language;
};

} // namespace vantrel
