#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <stop_token>

namespace vantrel {

struct SmtpAccount {
    QString server;
    qint64 port = 465;
    /// The sender's address too.
    QString username;
    QString password;
    /// TLS from the first byte. Otherwise STARTTLS, which the server must then offer.
    bool use_ssl = true;
};

struct SmtpDelivery {
    QStringList recipients;
    QByteArray message;
    /// Is called between the login and the message.
    std::function<void()> on_logged_in;
};

/// Returns once the server has accepted the message. Nothing is sent without verified TLS and a successful login.
/// Throws an Error, which quotes the server's reply where that was a refusal. A refused recipient is an Error too, but
/// the other recipients still get the message.
void smtp_send(const SmtpAccount& account, const SmtpDelivery& delivery, const std::stop_token& stop);

} // namespace vantrel
