#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/reboot/reboot_error_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace vantrel::test {
namespace {

using testing::ElementsAre;

TEST(RebootErrorDialog, ShowsOutsideTextLiterally)
{
    const TestTranslator translator;
    const RebootErrorDialog dialog(translator, "<b>host</b>", "<img src=x> &amp;", {"<i>echo</i>"});

    EXPECT_EQ(dialog.windowTitle(), "Error");
    EXPECT_THAT(visible_texts(dialog),
                ElementsAre("⚠️", "设备 <b>host</b> 重启失败，请检查网络连接和账号信息", "<img src=x> &amp;",
                            HasText("解决方案："), "<i>echo</i>", "📋 复制", "确定"));
}

TEST(RebootErrorDialog, EachButtonCopiesItsRowAndReturnsToNormalAfterTwoClicks)
{
    const TestTranslator translator;
    RebootErrorDialog dialog(translator, "10.0.0.1", "failed", {"first", "", "third"});
    dialog.show();
    auto& third = child<QPushButton>(dialog, "copy_btn_2");
    auto& empty = child<QPushButton>(dialog, "copy_btn_1");

    click(third);
    click(third);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "third");
    EXPECT_EQ(third.text(), "✓ 已复制");
    EXPECT_EQ(empty.text(), "📋 复制");

    {
        // Its timer falls due before the last one below, when the dialog is gone.
        RebootErrorDialog closed_early(translator, "10.0.0.2", "failed", {"other"});
        child<QPushButton>(closed_early, "copy_btn_0").click();
    }
    click(empty);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    EXPECT_TRUE(wait_until([&] { return empty.text() == "📋 复制" && third.text() == "📋 复制"; }));
}

TEST(RebootErrorDialog, ALongListFitsTheScreenWithoutSqueezingItsRows)
{
    const TestTranslator translator;
    RebootErrorDialog dialog(translator, "10.0.0.1", "failed", QStringList(30, QString("word ").repeated(30)));
    dialog.show();

    EXPECT_LE(dialog.height(), dialog.screen()->availableGeometry().height());
    EXPECT_TRUE(wait_until([&] {
        return std::ranges::all_of(dialog.findChildren<QLabel*>(), [](const QLabel* label) {
            return label->height() >= label->heightForWidth(label->width());
        });
    }));
}

TEST(RebootErrorDialog, EnterClosesIt)
{
    const TestTranslator translator;
    RebootErrorDialog dialog(translator, "10.0.0.1", "failed", {"first"});
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace vantrel::test
