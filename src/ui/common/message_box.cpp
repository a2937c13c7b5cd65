#include "ui/common/message_box.h"

#include "ui/common/theme.h"

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>

namespace vantrel {
namespace {

/// What the window frame adds to its title: the icon and the buttons of the title bar.
constexpr int TITLE_BAR_EXTRA = 120;

/// The title as the title bar shows it.
QString shown_title(const QString& title)
{
    const QString program = QApplication::applicationDisplayName();
    return program.isEmpty() || title.endsWith(program) ? title : title + " \u2014 " + program;
}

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

void MessageDialog::showEvent(QShowEvent* event)
{
    // The box sizes itself when it is shown, from its layout.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid != nullptr && grid->indexOf(_room_for_title) < 0) {
        const int most = screen() != nullptr ? screen()->availableGeometry().width() / 2 : 800;
        const int width = std::min(fontMetrics().horizontalAdvance(shown_title(windowTitle())) + TITLE_BAR_EXTRA, most);
        _room_for_title = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        grid->addItem(_room_for_title, grid->rowCount(), 0, 1, grid->columnCount());
    }
    QMessageBox::showEvent(event);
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
