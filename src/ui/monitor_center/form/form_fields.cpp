/*
 * Creates input controls with a shared look and arranges them under captions. The makers return
 * widgets without a parent, so the caller has to put them into a layout. An input gets its
 * translated name first; field() then reads that name back as the caption and wraps input, caption
 * and hints into one widget. The factory keeps nothing but the translator, so a short-lived
 * instance will do.
 */
#include "ui/monitor_center/form/form_fields.h"

#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/wheel_guard.h"

namespace vantrel {
namespace {

QString input_sheet(const char* widget_class)
{
    // The three texts are filled in one pass, so a percent sign in an arrow's style can't be taken
    // for another placeholder. All places marked %1 get the class: QSpinBox gives
    // "QSpinBox::up-button" and so on. A QLineEdit has none of these parts, and the rules for them
    // don't touch it.
    return theme::sheet(R"(
        %1 {
            background-color: $PANEL; color: $FOREGROUND; border: 1px solid $BORDER; border-radius: 6px;
            padding: 8px 12px; font-size: 13px;
        }
        %1::drop-down, %1::up-button, %1::down-button { border: none; background: transparent; width: 24px; }
        %1::up-arrow { %2 }
        %1::down-arrow { %3 }
    )")
        .arg(QString(widget_class), theme::up_arrow(), theme::down_arrow());
}

} // namespace

QComboBox* FormFields::combo(const QString& name, const QString& key, const QStringList& entries) const
{
    auto* box = named(new QComboBox, name, {_translator, key});
    box->addItems(entries);
    // setStyleSheet replaces the whole sheet, so the rule for the open list has to be joined to
    // the common one, not set after it.
    box->setStyleSheet(input_sheet("QComboBox") + theme::sheet(R"(
        QComboBox QAbstractItemView { background-color: $PANEL; color: $FOREGROUND; border: 1px solid $BORDER; }
    )"));
    // The form lies in a scroll area, where turning the wheel over a box would change its value
    // instead of scrolling.
    disable_combo_wheel_event(box);
    return box;
}

QLineEdit* FormFields::line(const QString& name, const QString& key, const QString& placeholder) const
{
    auto* edit = named(new QLineEdit, name, {_translator, key});
    edit->setPlaceholderText(placeholder);
    edit->setStyleSheet(input_sheet("QLineEdit"));
    return edit;
}

QSpinBox* FormFields::spin(const QString& name, const QString& key, int minimum, int maximum) const
{
    auto* box = named(new QSpinBox, name, {_translator, key});
    box->setRange(minimum, maximum);
    box->setStyleSheet(input_sheet("QSpinBox"));
    disable_spinbox_wheel_event(box);
    return box;
}

QTextEdit* FormFields::text_box(const QString& name, const QString& key, const QString& placeholder, int height) const
{
    auto* edit = named(new QTextEdit, name, {_translator, key});
    edit->setPlaceholderText(placeholder);
    // Pasted text loses its formatting, which toPlainText would drop anyway on saving.
    edit->setAcceptRichText(false);
    // Tab moves to the next control, as in the one-line inputs, and isn't typed into the text.
    edit->setTabChangesFocus(true);
    edit->setFixedHeight(height);
    edit->setStyleSheet(theme::sheet(R"(
        QTextEdit {
            background-color: $INPUT; color: $FOREGROUND; border: 1px solid $BORDER; border-radius: 4px; padding: 6px;
            font-size: 13px;
        }
        QTextEdit:focus { border: 1px solid $HEALTHY; }
    )"));
    return edit;
}

QCheckBox* FormFields::check(const QString& name, const QString& key) const
{
    // A check box shows its own text and is given no accessible name here, so field() would put an
    // empty caption above it.
    auto* box = new QCheckBox(_translator.text(key));
    box->setObjectName(name);
    box->setStyleSheet(theme::option_check_box());
    return box;
}

QPushButton* FormFields::add_button(const QString& name) const
{
    QPushButton* button = push_button(name, _translator.text("add_tag"), theme::sheet(R"(
        QPushButton {
            background-color: $PANEL; color: $HEALTHY; border: 1px solid $HEALTHY; padding: 0 16px; border-radius: 6px;
            font-size: 13px;
        }
        QPushButton:hover { background-color: $HEALTHY; color: $WINDOW; }
    )"));
    button->setFixedSize(100, 32);
    return button;
}

QLabel* FormFields::section_title(const QString& key) const
{
    QLabel* title = plain_label(_translator.text(key), theme::heading(theme::FOREGROUND, 20));
    title->setContentsMargins(0, 5, 0, 10);
    return title;
}

QLabel* FormFields::hint(const QString& key) const
{
    return hint_label(_translator.text(key));
}

QLabel* hint_label(const QString& text)
{
    return plain_label(text, theme::text({.color = theme::TEXT_HINT, .size = 11}));
}

QWidget* field(QWidget* input, QLabel* hint_above, QLabel* hint_below)
{
    // The name must be set before the input comes here. It is copied once, so a later change
    // doesn't reach the caption.
    QLabel* caption = plain_label(input->accessibleName(), theme::text({.color = theme::TEXT_SECONDARY, .size = 13}));
    QVBoxLayout* layout = column({caption}, {.margins = 0, .spacing = 6});
    // The order of this list is the order on screen. A single hint passed as the second argument,
    // as in field(spin, hint), therefore lands between caption and input; one meant to go below
    // needs a nullptr before it.
    for (QWidget* widget : std::initializer_list<QWidget*>{hint_above, input, hint_below}) {
        if (widget != nullptr) {
            layout->addWidget(widget);
        }
    }
    // Hiding the returned widget hides caption and hints along with the input.
    return frame(layout);
}

QLayout* picker_row(QComboBox* combo, QLineEdit* edit, QPushButton* button)
{
    // This also keeps a long entry from widening the form.
    combo->setMinimumWidth(150);
    edit->setMinimumWidth(150);
    // The list and the input have equal factors and share the extra width evenly, while the button
    // has none and keeps its own width.
    return row({{combo, 1}, {edit, 1}, button}, {.margins = 0, .spacing = 10});
}

} // namespace vantrel
