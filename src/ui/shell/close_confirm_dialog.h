#pragma once

#include "ui/shell/preferences.h"

#include <QDialog>

class QCheckBox;

namespace vantrel {

/// Asks whether the program should stay in the tray or exit. It only asks: the caller acts, and stores.
class CloseConfirmDialog : public QDialog {
public:
    struct Answer {
        /// `ask` until a button has been pressed.
        CloseBehavior choice;
        bool remember;
    };

    explicit CloseConfirmDialog(const Translator& translator, QWidget* parent = nullptr);

    Answer get_result() const;

private:
    void _choose_on_click(const QPushButton* button, CloseBehavior choice);

    QCheckBox* _remember_checkbox;
    CloseBehavior _choice = CloseBehavior::ask;
};

/// What closing the window is to do now: the stored choice, or else the user's answer, which is stored on request.
/// It stays `ask` when the user gives none.
CloseBehavior decide_close_behavior(QWidget* window, const Translator& translator, Settings& settings);

} // namespace vantrel
