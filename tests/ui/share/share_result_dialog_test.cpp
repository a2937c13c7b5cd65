/*
 * Drives the share dialog with a made-up report whose plain picture is red and whose masked one is
 * green, so that a single pixel tells which of them was handed out. The fixture shows the dialog
 * and counts the drawings, and the tests copy, save and toggle the mask through the driver's
 * helpers. Toasts are read from the panel behind the dialog. One test calls the file writers
 * directly.
 */
#include "core/error.h"
#include "support/console_capture.h"
#include "support/test_translator.h"
#include "ui/common/toast.h"
#include "ui/share/report_files.h"
#include "ui/share/share_driver.h"
#include "ui/share/share_result_dialog.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace vantrel::test {
namespace {

QPixmap filled(const QColor& color)
{
    // With a pixel ratio of 2 these 1600 by 4000 pixels take up 800 by 2000 in a layout.
    QPixmap image(1600, 4000);
    image.setDevicePixelRatio(2);
    image.fill(color);
    return image;
}

// As the system words it.
QString error_writing(const QString& path)
{
    // Fails on the same path as the dialog did to get the system's own wording, so the path has to
    // be one that cannot be written.
    QFile file(path);
    EXPECT_FALSE(file.open(QIODevice::WriteOnly));
    return file.errorString();
}

class ShareDialog : public testing::Test {
protected:
    ShareDialog()
    {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    TestTranslator translator;
    QWidget panel;
    int drawings = 0;
    // Looked up at each masked drawing, so a test can replace it while the dialog is open.
    std::function<QPixmap()> masked_image = [] { return filled(Qt::green); };
    ShareResultDialog dialog{&panel,
                             translator,
                             *new ToastWidget(&panel),
                             {.text = [](bool masked) { return masked ? "masked" : "<b>检测</b>\n✅"; },
                              .image =
                                  [this](bool masked) {
                                      ++drawings;
                                      return masked ? masked_image() : filled(Qt::red);
                                  }}};
    QString folder = make_temporary_folder();
};

TEST_F(ShareDialog, CopiesWhatTheMaskBoxAsksForAndDrawsOnlyWhenItChanges)
{
    EXPECT_EQ(copied_text(dialog), "<b>检测</b>\n✅");
    EXPECT_EQ(toast_of(panel), translator.text("text_copied"));
    EXPECT_EQ(copied_image(dialog).pixelColor(0, 0), Qt::red);
    EXPECT_EQ(toast_of(panel), translator.text("image_copied"));

    dialog.resize(700, 650);
    QCoreApplication::processEvents();
    // One drawing has served the preview, the copy and the resize.
    EXPECT_EQ(drawings, 1);

    QScrollBar* bar = child<QScrollArea>(dialog, "image_scroll_area").verticalScrollBar();
    bar->setValue(300);
    // Shows that the bar could move at all, so that the 0 below really means a jump back to the
    // top.
    ASSERT_EQ(bar->value(), 300);
    toggle_mask(dialog);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(copied_text(dialog), "masked");
    EXPECT_EQ(copied_image(dialog).pixelColor(0, 0), Qt::green);
    // The preview fits the width: 800 by 2000 shrinks to 600 by 1500, which keeps the proportions.
    EXPECT_EQ(child<QLabel>(dialog, "image_label").pixmap().deviceIndependentSize(), QSizeF(600, 1500));
    EXPECT_EQ(drawings, 2);
}

TEST_F(ShareDialog, SavesUtf8AndAlwaysAFullSizePng)
{
    save_as(dialog, "save_text_to_file", folder + "/report.txt");
    EXPECT_EQ(read_file(folder + "/report.txt").replace("\r\n", "\n"), "<b>检测</b>\n✅");
    EXPECT_EQ(toast_of(panel), translator.text("text_saved"));

    save_as(dialog, "save_image_to_file", folder + "/report.jpg");
    // Despite the name ending in .jpg the data is PNG, and it has the full size, not that of the
    // preview.
    EXPECT_EQ(QImage::fromData(read_file(folder + "/report.jpg"), "png").size(), QSize(1600, 4000));
    EXPECT_EQ(toast_of(panel), translator.text("image_saved"));
}

TEST_F(ShareDialog, AFailedSaveShowsItsErrorAndACancelledOneNothing)
{
    for (const char* button : {"save_text_to_file", "save_image_to_file"}) {
        child<QLabel>(panel, "message_label").clear();
        {
            // Lives in a block of its own, so that it is gone before save_as() sets up the next
            // one.
            const DialogAnswer cancel;
            use(dialog, button);
        }
        EXPECT_EQ(toast_of(panel), "");
        save_as(dialog, button, folder + "/missing/report");
        EXPECT_EQ(toast_of(panel), error_writing(folder + "/missing/report"));
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST(ReportFiles, AFullDiskIsAnError)
{
    // This Linux device opens normally and refuses what is written to it. Data as short as this
    // may sit in a buffer, so the error may not show until the buffer is flushed.
    if (!QFile::exists("/dev/full")) {
        GTEST_SKIP() << "There is no device that is always full";
    }
    EXPECT_THROW(save_text("short", "/dev/full"), Error);
    EXPECT_THROW(save_png(filled(Qt::red).copy(0, 0, 4, 4), "/dev/full"), Error);
}

TEST_F(ShareDialog, NeverHandsOutTheUnmaskedImageWhenTheMaskedOneFails)
{
    const ConsoleCapture console;
    // A masked drawing can fail in two ways, by returning a null pixmap or by throwing. Both have
    // to leave the preview and the clipboard without a picture.
    const std::function<QPixmap()> failures[]{[] { return QPixmap(); }, []() -> QPixmap { throw Error("broken"); }};
    for (const auto& failure : failures) {
        masked_image = failure;
        toggle_mask(dialog);
        EXPECT_TRUE(child<QLabel>(dialog, "image_label").pixmap().isNull());
        EXPECT_TRUE(copied_image(dialog).isNull());
        const DialogAnswer file_dialog;
        use(dialog, "save_image_to_file");
        EXPECT_FALSE(file_dialog.was_shown());
        EXPECT_EQ(toast_of(panel), "");
        // Back to unmasked, so that the toggle in the next round asks for a masked drawing again.
        toggle_mask(dialog);
    }
    EXPECT_TRUE(console.contains("更新图片预览失败: broken"));
}

TEST_F(ShareDialog, TabFollowsTheScreen)
{
    child(dialog, "desensitize_checkbox").setFocus();
    QStringList visited;
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        visited << dialog.focusWidget()->objectName();
    }
    // Qt gives the tab bar its own longer object name, hence the match on a part of it.
    EXPECT_THAT(visited,
                testing::ElementsAre(HasText("tabbar"), "text_preview", "copy_text_to_clipboard", "save_text_to_file"));
}

} // namespace
} // namespace vantrel::test
