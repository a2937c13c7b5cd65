#pragma once

#include "core/translator.h"

#include <QMessageBox>

class QSpacerItem;

namespace vantrel {

/// The program's one message box. It shows its text literally.
class MessageDialog : public QMessageBox {
public:
    enum class Look { check_tabs, monitor_center };

    MessageDialog(QWidget* parent, Look look, Icon icon, const QString& title, const QString& text);

    /// Offers OK, named "ok_btn", and returns when the box is closed.
    void tell();
    /// Offers Yes and No, named "yes_btn" and "no_btn". Only Yes gives true; Enter and Escape answer No.
    bool ask(const Translator& translator);

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Keeps the box at least as wide as the title bar needs, which shows the program's name too.
    QSpacerItem* _room_for_title = nullptr;
};

/// The boxes of the check tabs and the history.
void show_message(const QString& title, const QString& text, QMessageBox::Icon icon);
bool ask_yes_no(const Translator& translator, const QString& title, const QString& text,
                QMessageBox::Icon icon = QMessageBox::Question);

/// The boxes of the monitor centre.
void show_error_dialog(QWidget* parent, const QString& title = "错误", const QString& message = "操作失败");
void show_info_dialog(const QString& message, const QString& title = "提示", QWidget* parent = nullptr);

} // namespace vantrel
