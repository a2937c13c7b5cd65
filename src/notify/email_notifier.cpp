#include "notify/email_notifier.h"

#include "core/console.h"
#include "core/error.h"
#include "core/guard.h"
#include "notify/secrets.h"

#include <algorithm>

namespace vantrel {
namespace {

void say(const QString& text)
{
    console::line("[邮件发送器]", text);
}

// With a line break, a value could add commands to the exchange or fields to the header.
void require_one_line(const QString& value, const QString& what)
{
    if (std::ranges::any_of(value, [](QChar unit) { return unit == u'\r' || unit == u'\n' || unit.isNull(); })) {
        throw Error("A line break or NUL character in the " + what);
    }
}

} // namespace

EmailNotifier::EmailNotifier(const NotificationConfig& config, Language language)
    : _account{.server = config.email_smtp_server,
               .port = config.email_smtp_port,
               .username = config.email_smtp_username,
               .password = config.email_smtp_password,
               .use_ssl = config.email_smtp_use_ssl},
      _email_to(config.email_to),
      _language(language)
{
}

EmailOutcome EmailNotifier::send_email(const EmailContent& content, const std::stop_token& stop) const
{
    say("开始发送邮件: server=" + _account.server + ", port=" + QString::number(_account.port) +
        ", use_ssl=" + console::flag(_account.use_ssl));
    say("from=" + _account.username + ", to=" + _email_to);

    const bool chinese = _language == Language::chinese;
    try {
        _deliver(content, stop);
    } catch (...) {
        const QString error = (chinese ? "发送邮件失败: " : "Failed to send email: ") +
                              without_secrets(current_error_text(), {_account.password});
        say(error);
        return {false, error};
    }
    say(chinese ? "邮件发送成功" : "Email sent successfully");
    return {true, {}};
}

void EmailNotifier::_deliver(const EmailContent& content, const std::stop_token& stop) const
{
    require_one_line(_account.server, "server's name");
    require_one_line(_account.username, "user name");
    require_one_line(_email_to, "recipients");

    say((_account.use_ssl ? "连接 SMTP_SSL: " : "连接 SMTP: ") + _account.server + ':' +
        QString::number(_account.port));
    // To libcurl, connecting and logging in are one step.
    say("登录中...");
    smtp_send(_account,
              {.recipients = mail_addresses(_email_to),
               .message = mime_message(_account.username, _email_to, content),
               .on_logged_in = [] { say("发送邮件..."); }},
              stop);
}

} // namespace vantrel
