#pragma once

#include "core/translator.h"
#include "ui/common/label.h"
#include "ui/common/rich_text.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

// Labels, buttons and inputs. Those made from a translation key follow the language by themselves, and none of them
// reads its text as markup. They are made without a parent, to be put into a layout at once, or in the widget that
// they belong in: a styled widget is styled again when it moves, so a large screen makes its widgets in their place.
namespace vantrel {

/// Calls `apply` now, and after every change of language for as long as `owner` lives.
void follow_language(const Translator& translator, const QObject* owner, const std::function<void()>& apply);

/// A text that is looked up anew in each language, with fixed decoration around it: `{translator, "warning", "⚠️ "}`.
struct Translated {
    const Translator& translator;
    QString key;
    QString prefix;
    QString suffix;

    QString current() const { return prefix + translator.text(key) + suffix; }
};

/// Keeps one text property of a widget or action translated: `bind_text(edit, &QLineEdit::setPlaceholderText, …)`.
template <typename Object, typename Base>
void bind_text(Object* object, void (Base::*setter)(const QString&), const Translated& text)
{
    follow_language(text.translator, object, [=] { (object->*setter)(text.current()); });
}

QLabel* plain_label(const QString& text = {}, const QString& style = {}, QWidget* parent = nullptr);
QLabel* plain_label(const Translated& text, const QString& style = {}, QWidget* parent = nullptr);

/// A label that takes only markup that has been escaped.
class RichLabel : public Label {
public:
    explicit RichLabel(const RichText& text = {}, const QString& style = {}, QWidget* parent = nullptr);
    void set_text(const RichText& text) { Label::setText(text.html()); }

private:
    using Label::setText;
};

/// Qt has no plain-text mode for tool tips, so this escapes. An empty text removes the tool tip.
void set_tool_tip(QWidget* widget, const QString& text);
void set_tool_tip(QWidget* widget, const Translated& text);
/// The same for a model's tool-tip role.
QString tool_tip_markup(const QString& text);

/// For the text of a button, tab or menu entry, where Qt would read "&" as a shortcut.
QString without_mnemonics(QString text);

/// Gives an input or an icon-only button its object name and its accessible name, and returns it.
template <typename Widget>
Widget* named(Widget* widget, const QString& object_name, const Translated& accessible_name)
{
    widget->setObjectName(object_name);
    bind_text(widget, &QWidget::setAccessibleName, accessible_name);
    return widget;
}

QPushButton* push_button(const QString& object_name, const QString& text, const QString& style = {},
                         QWidget* parent = nullptr);
QPushButton* push_button(const QString& object_name, const Translated& text, const QString& style = {},
                         QWidget* parent = nullptr);

QLineEdit* line_edit(const QString& object_name, const Translated& accessible_name, const Translated& placeholder);

QGroupBox* group_box(const Translated& title, QLayout* layout);

} // namespace vantrel
