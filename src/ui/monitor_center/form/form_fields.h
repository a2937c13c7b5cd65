#pragma once

#include "core/translator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

namespace vantrel {

/// The gap between the fields of a section.
inline constexpr int FIELD_SPACING = 15;

/// Makes the monitor form's controls, in the form's look. The translation key of an input is its caption and its
/// accessible name. What is shown is looked up once: an open form keeps its language.
class FormFields {
public:
    explicit FormFields(const Translator& translator) : _translator(translator) {}

    QComboBox* combo(const QString& name, const QString& key, const QStringList& entries) const;
    QLineEdit* line(const QString& name, const QString& key, const QString& placeholder) const;
    QSpinBox* spin(const QString& name, const QString& key, int minimum, int maximum) const;
    QTextEdit* text_box(const QString& name, const QString& key, const QString& placeholder, int height) const;
    QCheckBox* check(const QString& name, const QString& key) const;
    QPushButton* add_button(const QString& name) const;

    QLabel* section_title(const QString& key) const;
    QLabel* hint(const QString& key) const;

private:
    const Translator& _translator;
};

QLabel* hint_label(const QString& text);

/// One widget that holds an input of FormFields under its caption, with hints above and below the input.
QWidget* field(QWidget* input, QLabel* hint_above = nullptr, QLabel* hint_below = nullptr);

/// A list and an input that share the width, and the button that adds what was typed.
QLayout* picker_row(QComboBox* combo, QLineEdit* edit, QPushButton* button);

} // namespace vantrel
