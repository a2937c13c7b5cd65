#include "ui/shell/dialog_style.h"

namespace vantrel {

void set_up_fixed_dialog(QDialog& dialog, const QString& title, QSize size, const QColor& background)
{
    dialog.setWindowTitle(title);
    dialog.setFixedSize(size);
    dialog.setModal(true);
    dialog.setStyleSheet(QStringLiteral("QDialog { background-color: %1; }").arg(background.name()));
}

QLabel* centered_label(const QString& text, const theme::TextStyle& style)
{
    QLabel* label = plain_label(text, theme::text(style));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QCheckBox* dialog_check_box(const QString& object_name, const QString& text, const theme::TextStyle& style)
{
    auto* box = new QCheckBox(without_mnemonics(text));
    box->setObjectName(object_name);
    box->setStyleSheet(theme::sheet(R"(
        QCheckBox { %1 }
        QCheckBox::indicator {
            width: 16px; height: 16px; border-radius: 3px; border: 1px solid $CONTROL_BORDER; background-color: $TILE;
        }
        QCheckBox::indicator:checked { background-color: $ACCENT; border-color: $ACCENT; }
    )")
                           .arg(theme::text(style)));
    return box;
}

} // namespace vantrel
