#include "ui/common/message_box.h"

#include "ui/common/theme.h"

#include <QPushButton>

namespace vantrel {
namespace {

QString sheet_of(MessageDialog::Look look)
{
    if (look == MessageDialog::Look::check_tabs) {
        return theme::sheet("QMessageBox { background-color: $WINDOW; color: $FOREGROUND; }"
                            "QLabel { color: $FOREGROUND; font-size: 13px; background: transparent; border: none; }") +
               theme::button();
    }
    return theme::sheet("QMessageBox { background-color: $PANEL; color: $FOREGROUND; }"
                        "QLabel { color: $FOREGROUND; background: transparent; border: none; }") +
           theme::button({.background = theme::HEALTHY, .hover = theme::HEALTHY_HOVER, .padding = "8px 20px"});
}

} // namespace

MessageDialog::MessageDialog(QWidget* parent, Look look, Icon icon, const QString& title, const QString& text)
    : QMessageBox(parent)
{
    setWindowTitle(title);
    setTextFormat(Qt::PlainText);
    setText(text);
    setIcon(icon);
    setStyleSheet(sheet_of(look));
}

void MessageDialog::tell()
{
    addButton(Ok)->setObjectName("ok_btn");
    exec();
}

bool MessageDialog::ask(const Translator& translator)
{
    QPushButton* yes = addButton(Yes);
    yes->setObjectName("yes_btn");
    yes->setText(translator.text("yes"));
    QPushButton* no = addButton(No);
    no->setObjectName("no_btn");
    no->setText(translator.text("no"));
    setDefaultButton(no);
    exec();
    return clickedButton() == yes;
}

void show_message(const QString& title, const QString& text, QMessageBox::Icon icon)
{
    MessageDialog(nullptr, MessageDialog::Look::check_tabs, icon, title, text).tell();
}

bool ask_yes_no(const Translator& translator, const QString& title, const QString& text, QMessageBox::Icon icon)
{
    return MessageDialog(nullptr, MessageDialog::Look::check_tabs, icon, title, text).ask(translator);
}

void show_error_dialog(QWidget* parent, const QString& title, const QString& message)
{
    MessageDialog(parent, MessageDialog::Look::monitor_center, QMessageBox::Critical, title, message).tell();
}

void show_info_dialog(const QString& message, const QString& title, QWidget* parent)
{
    MessageDialog(parent, MessageDialog::Look::monitor_center, QMessageBox::Information, title, message).tell();
}

} // namespace vantrel
