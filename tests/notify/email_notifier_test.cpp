#include "notify/email_notifier.h"
#include "support/console_capture.h"
#include "support/mail_server.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Email : public testing::Test {
protected:
    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }
    void TearDown() override { EXPECT_FALSE(console.contains(MailServer::PASSWORD)); }

    static EmailOutcome send(const NotificationConfig& config, const EmailContent& content = {"Subject", "Body"})
    {
        return EmailNotifier(config, Language::english).send_email(content);
    }

    ConsoleCapture console;
};

TEST_F(Email, ArrivesIntactOverBothKindsOfTls)
{
    const EmailContent content{"【告警】" + QString("很长的名字😀").repeated(9) + " 服务异常",
                               QString("第一行\n.\nlast line\n").repeated(2000)};
    for (const char* security : {"implicit_tls", "starttls"}) {
        const MailServer server({.security = security});
        NotificationConfig config = server.configured();
        config.email_to = R"(a@example.test, "Lee, B." <b@example.test>,c@example.test (on call))";

        const EmailOutcome outcome = send(config, content);

        ASSERT_TRUE(outcome.success) << outcome.error.toStdString();
        EXPECT_EQ(outcome.error, "");
        EXPECT_EQ(console.lines().last(), "[邮件发送器] Email sent successfully");
        ASSERT_EQ(server.mails().size(), 1U);
        const ReceivedMail mail = server.mails().front();
        EXPECT_EQ(mail.sender, MailServer::USERNAME);
        EXPECT_THAT(mail.recipients, ElementsAre("a@example.test", "b@example.test", "c@example.test"));
        EXPECT_EQ(mail.subject, content.subject);
        EXPECT_EQ(mail.body, content.body);
        for (const QString& line : mail.raw.split("\r\n")) {
            EXPECT_LE(line.size(), 76);
        }
    }
}

TEST_F(Email, ASubjectCannotAddAHeaderField)
{
    const MailServer server;
    ASSERT_TRUE(send(server.configured(), {"a\r\nBcc: x", "Body"}).success);
    EXPECT_EQ(server.mails().at(0).raw, "Content-Type: text/plain; charset=\"utf-8\"\r\n"
                                        "MIME-Version: 1.0\r\n"
                                        "Content-Transfer-Encoding: base64\r\n"
                                        "From: alerts@example.test\r\n"
                                        "To: ops@example.test\r\n"
                                        "Subject: =?utf-8?b?YQ0KQmNjOiB4?=\r\n"
                                        "\r\n"
                                        "Qm9keQ==\r\n");
}

TEST_F(Email, AWrongAccountFailsWithItsReason)
{
    using Config = NotificationConfig;
    const struct {
        std::function<void(Config&)> spoil;
        QString reason;
    } cases[] = {
        {[](Config& config) { config.email_smtp_password = "wrong"; }, "535 5.7.8"},
        {[](Config& config) { config.email_smtp_username.clear(); }, ""},
        {[](Config& config) { config.email_to = "nobody@example.test"; }, "550 5.1.1 No such user"},
        {[](Config& config) { config.email_to = " , "; }, "no recipient"},
        {[](Config& config) { config.email_to += "\r\nBcc: x@example.test"; }, "line break"},
        {[](Config& config) { config.email_smtp_username += '\n'; }, "line break"},
        {[](Config& config) { config.email_smtp_server += QChar(0); }, "NUL"},
        {[](Config& config) { config.email_smtp_server.clear(); }, "missing or invalid"},
        {[](Config& config) { config.email_smtp_server.prepend("other@"); }, "missing or invalid"},
        {[](Config& config) { config.email_smtp_port += 65536; }, "Invalid SMTP port"},
        {[](Config& config) { config.email_smtp_port = 0; }, "Invalid SMTP port"},
        {[](Config& config) { config.email_smtp_port = 1; }, "connect"},
    };
    const MailServer server;
    for (const auto& [spoil, reason] : cases) {
        Config config = server.configured();
        spoil(config);
        const EmailOutcome outcome = send(config);
        EXPECT_FALSE(outcome.success) << reason.toStdString();
        EXPECT_THAT(outcome.error, testing::AllOf(HasText("Failed to send email: "), HasText(reason)));
    }
    EXPECT_THAT(server.mails(), IsEmpty());
}

TEST_F(Email, ARefusedRecipientIsReportedAndTheOthersStillGetTheMail)
{
    const MailServer server;
    NotificationConfig config = server.configured();
    config.email_to = "a@example.test, nobody@example.test, b@example.test";

    const EmailOutcome outcome = send(config);

    EXPECT_FALSE(outcome.success);
    EXPECT_THAT(outcome.error, HasText("550 5.1.1 No such user"));
    ASSERT_EQ(server.mails().size(), 1U);
    EXPECT_THAT(server.mails().front().recipients, ElementsAre("a@example.test", "b@example.test"));
}

TEST_F(Email, AnUnsafeServerGetsNeitherPasswordNorMail)
{
    const struct {
        MailServerOptions server;
        QString reason;
    } cases[] = {
        {{.security = "none"}, "STARTTLS"},
        {{.fault = "no_login"}, "offers no login"},
        {{.certificate = self_signed_certificate()}, "certificate"},
        {{.security = "starttls", .certificate = wrongly_named_certificate()}, "certificate"},
    };
    for (const auto& [options, reason] : cases) {
        const MailServer server(options);
        const EmailOutcome outcome = send(server.configured());
        EXPECT_FALSE(outcome.success);
        EXPECT_THAT(outcome.error, HasText(reason));
        EXPECT_FALSE(server.saw_login());
        EXPECT_THAT(server.mails(), IsEmpty());
    }
}

TEST_F(Email, AnAcceptedMailIsSentWhateverBecomesOfQuit)
{
    const MailServer server({.fault = "drop_at_quit"});
    EXPECT_TRUE(send(server.configured()).success);
}

} // namespace
} // namespace vantrel::test
