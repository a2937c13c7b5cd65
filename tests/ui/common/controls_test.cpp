/*
 * Checks the small shared widgets one by one: labels and tool tips, message boxes, the toast, the
 * wheel guard and the colours named in style sheets. Widgets are put in a TabHost and read back as
 * visible text or geometry. Dialogs are answered by a DialogAnswer that is made before the call
 * that opens them. The last test shows no widget and scans the source files instead.
 */
#include "core/config.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/message_box.h"
#include "ui/common/toast.h"
#include "ui/common/wheel_guard.h"

#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextDocumentFragment>
#include <QWheelEvent>

namespace vantrel::test {
namespace {

using testing::ElementsAre;

// Holds what could be taken for more than text: tags, an entity, a double space that HTML would
// collapse and a %1 that a later arg() would fill.
constexpr char HOSTILE[] = "<img src=x> a  &amp; <b>b</b> %1";

TEST(Controls, ShowOutsideTextLiterally)
{
    auto* rich = new RichLabel(RichText(HOSTILE, {.color = theme::FAILURE}));
    set_tool_tip(rich, HOSTILE);
    const TabHost host(frame(column({plain_label(HOSTILE), rich})));

    EXPECT_THAT(visible_texts(host), ElementsAre(HOSTILE, HOSTILE));
    // The tool tip is HTML, so it is converted back to plain text before it is compared.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(rich->toolTip()).toPlainText(), HOSTILE);

    const DialogAnswer box;
    show_error_dialog(nullptr, "Title", HOSTILE);
    EXPECT_THAT(box.text(), HasText(HOSTILE));
}

TEST(Controls, FollowTheLanguage)
{
    TestTranslator translator;
    const TabHost host(
        frame(row({plain_label({translator, "warning", "⚠ ", ":"}), push_button("ok", {translator, "btn_ok"})})));
    EXPECT_THAT(visible_texts(host), ElementsAre("⚠ Warning:", "OK"));

    // The widgets aren't built again; they must pick up the new language by themselves, with the
    // text around the translated part unchanged.
    translator.set_language(Language::chinese);
    EXPECT_THAT(visible_texts(host), ElementsAre("⚠ 警告:", "确定"));
}

TEST(MessageDialog, OnlyYesIsAYes)
{
    const TestTranslator translator;
    // The answers are used up in the order in which they are made: yes, no, then a box that is
    // closed without a press.
    const DialogAnswer yes(press("yes_btn"));
    const DialogAnswer no(press("no_btn"));
    const DialogAnswer closed;
    EXPECT_TRUE(ask_yes_no(translator, "Reboot", "Really?"));
    EXPECT_FALSE(ask_yes_no(translator, "Reboot", "Really?"));
    EXPECT_FALSE(ask_yes_no(translator, "Reboot", "Really?"));
}

TEST(MessageDialog, IsAtLeastAsWideAsItsTitleBarNeeds)
{
    // As in the program, whose title bars show its name too.
    QApplication::setApplicationDisplayName(APP_NAME);
    const DialogAnswer answer([](QDialog& box) {
        const QString title = box.windowTitle() + " \u2014 " + APP_NAME;
        // Beside the title, the bar holds an icon and its buttons.
        EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(title) + 100);
        save_screenshot(box, "message_box_short");
    });
    // Title and message are both short, so the message alone would leave the box too narrow for
    // its title bar.
    show_error_dialog(nullptr, "错误", "通知设置保存失败");
    // The display name belongs to the whole application and would otherwise carry over into later
    // tests.
    QApplication::setApplicationDisplayName({});
    // The width is checked inside the handler. Had no box opened, that check would have been
    // skipped without a failure.
    EXPECT_TRUE(answer.was_shown());
}

TEST(Toast, GrowsUpwardsFromTheCornerAndGoesAway)
{
    auto* panel = new QWidget;
    auto* toast = new ToastWidget(panel);
    const TabHost host(panel);

    toast->show_toast("Copied");
    const int one_line = toast->height();
    toast->show_toast(QString("Saved to a folder with a long name. ").repeated(4), 400);
    EXPECT_GT(toast->height(), one_line);
    // The toast's geometry is in screen coordinates, hence mapToGlobal(). The corner stays 20
    // pixels inside the panel, so a taller toast can only grow upwards.
    EXPECT_EQ(toast->geometry().bottomRight(), panel->mapToGlobal(panel->rect().bottomRight() - QPoint(20, 20)));
    EXPECT_TRUE(wait_until([&] { return toast->isHidden(); }));
}

TEST(WheelGuard, LeavesTheWheelToTheParents)
{
    QSpinBox spin;
    disable_spinbox_wheel_event(&spin);
    QWheelEvent wheel({}, {}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&spin, &wheel);
    EXPECT_EQ(spin.value(), 0);
    // Qt offers a wheel event to the parent widget only while it is not accepted, so an unchanged
    // value alone would not let the page scroll.
    EXPECT_FALSE(wheel.isAccepted());
}

// A misspelt colour would make Qt drop the whole sheet, silently.
TEST(Theme, KnowsEveryColourThatASheetNames)
{
    const QString palette = read_file(source_path("src/ui/common/colors.inc"));
    // Finds a name after a space or a colon: "color: $ACCENT" yields ACCENT.
    const QRegularExpression reference(R"([ :]\$([A-Z_]+))");
    for (QDirIterator files(source_path("src/ui"), {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString source = read_file(files.next());
        for (const QRegularExpressionMatch& match : reference.globalMatch(source)) {
            // The bracket and the comma demand the whole name, so one that is merely the start or
            // end of a palette entry doesn't pass.
            EXPECT_TRUE(palette.contains('(' + match.captured(1) + ','))
                << match.captured(1).toStdString() << " in " << files.fileName().toStdString();
        }
    }
}

} // namespace
} // namespace vantrel::test
