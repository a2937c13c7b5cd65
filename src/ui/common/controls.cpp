#include "ui/common/controls.h"

namespace vantrel {

void follow_language(const Translator& translator, const QObject* owner, const std::function<void()>& apply)
{
    apply();
    QObject::connect(&translator, &Translator::language_changed, owner, apply);
}

QLabel* plain_label(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new Label(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setStyleSheet(style);
    return label;
}

QLabel* plain_label(const Translated& text, const QString& style, QWidget* parent)
{
    QLabel* label = plain_label(QString(), style, parent);
    bind_text(label, &QLabel::setText, text);
    return label;
}

RichLabel::RichLabel(const RichText& text, const QString& style, QWidget* parent) : Label(parent)
{
    setTextFormat(Qt::RichText);
    set_text(text);
    setStyleSheet(style);
}

QString tool_tip_markup(const QString& text)
{
    // Qt wraps a rich tool tip into a narrow column, which suits only a long one.
    constexpr qsizetype longest_unwrapped = 120;
    const QString white_space = text.size() > longest_unwrapped ? "pre-wrap" : "pre";
    return text.isEmpty()
               ? QString()
               : QStringLiteral("<p style=\"white-space: %1;\">%2</p>").arg(white_space, text.toHtmlEscaped());
}

void set_tool_tip(QWidget* widget, const QString& text)
{
    widget->setToolTip(tool_tip_markup(text));
    // Otherwise screen readers would be given the markup.
    widget->setAccessibleDescription(text);
}

void set_tool_tip(QWidget* widget, const Translated& text)
{
    follow_language(text.translator, widget, [=] { set_tool_tip(widget, text.current()); });
}

QString without_mnemonics(QString text)
{
    return text.replace(u'&', "&&");
}

QPushButton* push_button(const QString& object_name, const QString& text, const QString& style, QWidget* parent)
{
    auto* button = new QPushButton(without_mnemonics(text), parent);
    button->setObjectName(object_name);
    button->setStyleSheet(style);
    return button;
}

QPushButton* push_button(const QString& object_name, const Translated& text, const QString& style, QWidget* parent)
{
    QPushButton* button = push_button(object_name, QString(), style, parent);
    follow_language(text.translator, button, [=] { button->setText(without_mnemonics(text.current())); });
    return button;
}

QLineEdit* line_edit(const QString& object_name, const Translated& accessible_name, const Translated& placeholder)
{
    QLineEdit* edit = named(new QLineEdit, object_name, accessible_name);
    bind_text(edit, &QLineEdit::setPlaceholderText, placeholder);
    return edit;
}

QGroupBox* group_box(const Translated& title, QLayout* layout)
{
    auto* box = new QGroupBox;
    box->setLayout(layout);
    follow_language(title.translator, box, [=] { box->setTitle(without_mnemonics(title.current())); });
    return box;
}

} // namespace vantrel
