/*
 * Checks version comparison on its own, then the whole update check against a scripted local
 * server. Each check starts a server with one prepared answer, lets a handler press a button in
 * the resulting dialog, and returns that dialog's text. Links that the dialog opens are collected
 * in the fixture, so they add up over all checks of one test.
 */
#include "core/error.h"
#include "support/scripted_server.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/shell/opened_links.h"
#include "ui/shell/update_check.h"
#include "ui/shell/version_info.h"

namespace vantrel::test {
namespace {

TEST(Versions, AreComparedNumberByNumberWhateverTheirLength)
{
    // Missing parts count as 0 and leading zeros are ignored. The last pair differs by one at
    // 2^64, beyond what a 64-bit integer holds. Each pair is also compared the other way round,
    // which must flip the sign.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.0.10", "1.0.9", 1}, {"1.1", "1.1.0", 0},     {"2", "1.9.9", 1},
        {"1.0.09", "1.0.9", 0}, {"1.0.9.1", "1.0.9", 1}, {"1.18446744073709551617", "1.18446744073709551616", 1},
    };
    for (const auto& [first, second, order] : cases) {
        EXPECT_EQ(compare_versions(first, second), order) << first;
        EXPECT_EQ(compare_versions(second, first), -order) << first;
    }
    for (const char* bad : {"", "2.x", "1..1", "1.1.0-beta"}) {
        EXPECT_THROW(compare_versions(bad, "1.0.9"), Error) << bad;
    }
}

class UpdateCheck : public testing::Test {
protected:
    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }

    /// The text of the dialog that the server's behaviour leads to.
    QString check(const Script& script, const QString& button, const QString& screenshot)
    {
        const ScriptedServer server(0, script);
        // Must exist before the check starts, since the dialog is shown and answered inside that
        // call.
        const DialogAnswer user([&](QDialog& dialog) {
            save_screenshot(dialog, screenshot);
            button.isEmpty() ? dialog.reject() : click(dialog, button);
        });
        check_for_updates(nullptr, translator, server.url("/version/vantrel/en.json"));
        return user.text();
    }

    static Script serve(const QByteArray& body, int status = 200)
    {
        return script::answer(http_response(status, body));
    }

    TestTranslator translator;
    OpenedLinks opened;
};

TEST_F(UpdateCheck, ANewerVersionIsOfferedAndOnlyAWebAddressIsOpened)
{
    const Script newer = serve(R"({"version": "99.010", "downurl": "https://vantrel.example/get"})");
    EXPECT_THAT(check(newer, {}, "update_available"), HasText("Latest version: 99.010"));
    // Pressing the button must open nothing for a file link or a missing one. The collector also
    // handles the file scheme, so a wrongly opened link would show up.
    check(serve(R"({"version": "99", "downurl": "file:///tmp/setup.exe"})"), "download_btn", "update_available");
    check(serve(R"({"version": "99"})"), "download_btn", "update_available");
    EXPECT_THAT(opened.urls, testing::IsEmpty());

    check(newer, "download_btn", "update_available");
    EXPECT_EQ(opened.urls, QStringList{"https://vantrel.example/get"});
}

TEST_F(UpdateCheck, OnlyASoundAnswerMeansUpToDate)
{
    EXPECT_THAT(check(serve(R"({"version": "1.0.9.0"})"), "ok_btn", "update_none"), HasText("the latest version"));

    // The 404 carries a version that would otherwise mean up to date, so the status has to be
    // judged first. A list instead of an object and a numeric version fail too, and markup in a
    // version appears literally in the message.
    const std::pair<Script, const char*> failures[] = {
        {serve(R"({"version": "1.0.9"})", 404), "HTTP 404"},
        {serve("[]"), "JSON"},
        {serve(R"({"version": 2})"), "no version"},
        {serve(R"({"version": "<b>2</b>"})"), "<b>2</b>"},
        {script::reset(), ""},
    };
    for (const auto& [script, reason] : failures) {
        EXPECT_THAT(check(script, "ok_btn", "update_failed"),
                    testing::AllOf(HasText("Could not check for updates.\n\n"), HasText(reason)));
    }
}

} // namespace
} // namespace vantrel::test
