#pragma once

#include "ui/common/controls.h"

#include <QCheckBox>
#include <QDialog>

// What the main window's own dialogs have in common.
namespace vantrel {

/// Makes the dialog a modal one of this size that the user can't resize.
void set_up_fixed_dialog(QDialog& dialog, const QString& title, QSize size, const QColor& background);

QLabel* centered_label(const QString& text, const theme::TextStyle& style);
QCheckBox* dialog_check_box(const QString& object_name, const QString& text, const theme::TextStyle& style);

} // namespace vantrel
