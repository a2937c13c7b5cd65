/*
 * Clicks the links of the bottom bar and opens the policy texts in both languages. OpenedLinks
 * collects the addresses that would be opened, and a DialogAnswer acts inside the policy dialog
 * while show_policy_dialog() is still running. The tests for odd files pass a temporary folder in
 * place of the delivered texts.
 */
#include "support/console_capture.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/shell/bottom_bar.h"
#include "ui/shell/opened_links.h"
#include "ui/shell/website.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>

namespace vantrel::test {
namespace {

TEST(BottomBar, LeadsToTheWebsiteOfTheCurrentLanguage)
{
    TestTranslator translator;
    auto* bar = new BottomBar(translator);
    const TabHost host(bar);
    OpenedLinks opened;

    // The right button counts as a click too: this one accounts for the first address in the list
    // below.
    QTest::mouseClick(&child(*bar, "feedback_link"), Qt::RightButton);
    click(*bar, "blog_link");
    // The two clicks before this lead to the English site and the two after it to the Chinese one,
    // with the same bar throughout.
    translator.set_language(Language::chinese);
    click(*bar, "feedback_link");
    click(*bar, "main_link");

    const QString english = QString("https://") + EN_WEBSITE_HOST;
    const QString chinese = QString("https://") + ZH_WEBSITE_HOST;
    EXPECT_EQ(opened.urls, QStringList({english + "/en-US/feedback", english + "/en-US/blog",
                                        chinese + "/zh-CN/feedback", chinese}));
    EXPECT_EQ(version_check_url(Language::chinese), chinese + "/version/vantrel/zh.json");
}

TEST(BottomBar, OnlyTheMakersOwnBuildOffersTheUpdateCheck)
{
    const TestTranslator translator;
    EXPECT_NE(BottomBar(translator, "self").findChild<QLabel*>("check_update_link"), nullptr);
    EXPECT_EQ(BottomBar(translator, "store").findChild<QLabel*>("check_update_link"), nullptr);
}

TEST(PolicyDialog, EveryTextIsDeliveredInBothLanguages)
{
    for (const Language language : LANGUAGES) {
        const TestTranslator translator(language);
        for (const Policy policy : {Policy::about, Policy::terms, Policy::privacy}) {
            const DialogAnswer reader([](QDialog& dialog) {
                // An asterisk would be left over from Markdown that was shown as it is instead of
                // being rendered.
                EXPECT_THAT(child<QTextBrowser>(dialog, "policy_text").toPlainText(),
                            testing::AllOf(HasText(dialog.windowTitle()), testing::Not(HasText("*"))));
                click(dialog, "ok_btn");
            });
            show_policy_dialog(nullptr, translator, policy);
            EXPECT_TRUE(reader.was_shown());
        }
    }
}

TEST(PolicyDialog, AClickOnALinkLeavesTheTextInPlace)
{
    const QString folder = make_temporary_folder();
    write_file(folder + "/ABOUT_EN.md", "[our website](https://vantrel.example/)");
    const OpenedLinks opened;
    const DialogAnswer reader([](QDialog& dialog) {
        const auto& browser = child<QTextBrowser>(dialog, "policy_text");
        // The cursor rectangle at the start of the document marks the left edge of the first
        // letter, so 20 pixels further right lies within the link. The next line makes sure of it.
        const QPoint on_link = browser.cursorRect(QTextCursor(browser.document())).center() + QPoint(20, 0);
        ASSERT_NE(browser.anchorAt(on_link), "");
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, on_link);
        // Had the browser followed the link, the text would have been replaced.
        EXPECT_EQ(browser.toPlainText(), "our website");
    });
    show_policy_dialog(nullptr, TestTranslator(), Policy::about, folder);
    EXPECT_THAT(opened.urls, testing::IsEmpty());
}

TEST(PolicyDialog, NamesAMissingFileAndShowsNothingOfAnUnreadableOne)
{
    const TestTranslator translator;
    const QString folder = make_temporary_folder();
    // The Chinese text is there and the English one is not, and it may not be used as a
    // substitute.
    write_file(folder + "/ABOUT_CN.md", "关于");
    // Neither byte can occur in UTF-8, so the file exists but cannot be decoded.
    write_file(folder + "/PRIVACY_POLICY_EN.md", "\xff\xfe");
    const ConsoleCapture console;

    const DialogAnswer reader;
    show_policy_dialog(nullptr, translator, Policy::privacy, folder);
    // Has to be checked before the second call, since the same reader then catches the message
    // about the missing file.
    EXPECT_FALSE(reader.was_shown());
    show_policy_dialog(nullptr, translator, Policy::about, folder);
    EXPECT_THAT(reader.text(), HasText("File not found: " + QDir::toNativeSeparators(folder + "/ABOUT_EN.md")));
}

} // namespace
} // namespace vantrel::test
