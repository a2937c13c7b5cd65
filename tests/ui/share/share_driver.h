/*
 * Helpers that work the controls of the share dialog as a user would and hand back what ends up on
 * the clipboard, in a file or in a toast. Copying and saving both go through use(), which turns to
 * the right tab page before it clicks.
 */
#pragma once

#include "support/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

// What a user does in the share dialog.
namespace vantrel::test {

inline QString toast_of(const QWidget& panel)
{
    return child<QLabel>(panel, "message_label").text();
}

inline void toggle_mask(const QDialog& dialog)
{
    child<QCheckBox>(dialog, "desensitize_checkbox").click();
}

/// Goes to the button's page first.
inline void use(const QDialog& dialog, const QString& button)
{
    child<QTabWidget>(dialog, "tab_widget").setCurrentIndex(button.contains("image") ? 1 : 0);
    click(dialog, button);
}

inline QString copied_text(const QDialog& dialog)
{
    use(dialog, "copy_text_to_clipboard");
    return QApplication::clipboard()->text();
}

inline QImage copied_image(const QDialog& dialog)
{
    // Emptied first, so that a copy that does nothing is not mistaken for the picture copied
    // before.
    QApplication::clipboard()->clear();
    use(dialog, "copy_image_to_clipboard");
    return QApplication::clipboard()->image();
}

inline void save_as(const QDialog& dialog, const QString& button, const QString& path)
{
    // Has to exist before the click, because the file dialog is answered while use() is still
    // running.
    const DialogAnswer file_dialog([&](QDialog& box) {
        child<QLineEdit>(box, "fileNameEdit").setText(path);
        box.accept();
    });
    use(dialog, button);
    EXPECT_TRUE(file_dialog.was_shown());
}

} // namespace vantrel::test
