#include "ui/shell/close_confirm_dialog.h"

#include "ui/common/layout.h"
#include "ui/shell/dialog_style.h"

namespace vantrel {

CloseConfirmDialog::CloseConfirmDialog(const Translator& translator, QWidget* parent)
    : QDialog(parent),
      _remember_checkbox(dialog_check_box("remember_checkbox", translator.text("remember_choice"),
                                          {.color = theme::TEXT_SECONDARY, .size = 12}))
{
    set_up_fixed_dialog(*this, translator.text("close_confirm_title"), {400, 200}, theme::PANEL);

    QPushButton* tray_button = push_button("tray_btn", translator.text("close_to_tray"),
                                           theme::button({.padding = "10px 24px", .font_size = 14}));
    QPushButton* exit_button = push_button("exit_btn", translator.text("close_exit"), theme::sheet(R"(
        QPushButton {
            background-color: transparent; color: $FOREGROUND; border: 1px solid $CONTROL_BORDER; padding: 10px 24px;
            border-radius: 6px; font-size: 14px;
        }
        QPushButton:hover { background-color: $TILE; }
    )"));
    _choose_on_click(tray_button, CloseBehavior::tray);
    _choose_on_click(exit_button, CloseBehavior::exit);

    setLayout(column(
        {
            centered_label(translator.text("close_confirm_message"), {.color = theme::FOREGROUND, .size = 14}),
            row({STRETCH, tray_button, exit_button, STRETCH}, {.spacing = 15}),
            _remember_checkbox,
        },
        {.margins = 30, .spacing = 20}));
    tray_button->setFocus();
}

CloseConfirmDialog::Answer CloseConfirmDialog::get_result() const
{
    return {.choice = _choice, .remember = _remember_checkbox->isChecked()};
}

void CloseConfirmDialog::_choose_on_click(const QPushButton* button, CloseBehavior choice)
{
    connect(button, &QPushButton::clicked, this, [this, choice] {
        _choice = choice;
        accept();
    });
}

CloseBehavior decide_close_behavior(QWidget* window, const Translator& translator, Settings& settings)
{
    if (const CloseBehavior stored = read_close_behavior(settings, translator); stored != CloseBehavior::ask) {
        return stored;
    }
    CloseConfirmDialog dialog(translator, window);
    const bool answered = dialog.exec() == QDialog::Accepted;
    const auto [choice, remember] = dialog.get_result();
    if (answered && remember) {
        settings.set(setting::CLOSE_BEHAVIOR, close_behavior_code(choice));
    }
    return choice;
}

} // namespace vantrel
