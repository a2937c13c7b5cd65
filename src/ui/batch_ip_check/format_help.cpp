#include "ui/batch_ip_check/format_help.h"

#include "ui/common/controls.h"
#include "ui/common/layout.h"

#include <QDialog>
#include <QScreen>

namespace vantrel {
namespace {

constexpr int DIALOG_WIDTH = 900;
constexpr int DIALOG_TOP = 100;

void show_ip_format_help(QWidget* parent, const Translator& translator)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(translator.text("information"));
    dialog.setMinimumWidth(DIALOG_WIDTH);
    dialog.setStyleSheet(theme::dialog_sheet());

    QLabel* help = plain_label({translator, "ip_format_help"}, theme::text({.color = theme::FOREGROUND, .size = 14}));
    help->setWordWrap(true);
    QPushButton* ok = push_button("ok_btn", {translator, "btn_ok"}, theme::button({.padding = "10px 20px"}));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.setLayout(column({help, row({STRETCH, ok, STRETCH})}, {.margins = 40, .spacing = 20}));

    const QRect screen = parent->screen()->geometry();
    dialog.move(screen.topLeft() + QPoint((screen.width() - DIALOG_WIDTH) / 2, DIALOG_TOP));
    dialog.exec();
}

} // namespace

QPushButton* format_help_button(const Translator& translator)
{
    QPushButton* button = push_button("help_btn", "?", theme::button({.padding = "0", .radius = 12, .font_size = 16}));
    bind_text(button, &QWidget::setAccessibleName, {translator, "ip_format_help_name"});
    button->setFixedSize(24, 24);
    QObject::connect(button, &QPushButton::clicked, button,
                     [button, &translator] { show_ip_format_help(button->window(), translator); });
    return button;
}

} // namespace vantrel
