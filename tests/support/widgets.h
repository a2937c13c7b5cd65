#pragma once

#include "support/support.h"

#include <QDialog>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vantrel::test {

/// The descendant with this object name; throws when there is none.
template <typename Widget = QWidget>
Widget& child(const QObject& parent, const QString& name)
{
    auto* found = parent.findChild<Widget*>(name);
    if (found == nullptr) {
        throw std::runtime_error("No widget is named " + name.toStdString());
    }
    return *found;
}

/// Shows a panel as the program does: as a tab, under the main window's style sheet. It owns the panel.
class TabHost : public QMainWindow {
public:
    explicit TabHost(QWidget* panel, QSize size = {1280, 800});
};

/// Waits for the main window to build the tabs after the first, which it does once the first is painted.
[[nodiscard]] bool wait_for_every_tab(const QMainWindow& window);

/// A left click in the middle of the widget.
void click(QWidget& widget);
void click(const QWidget& parent, const QString& name);
/// Replaces an input's text by typing, in any script.
void type_text(QWidget& input, const QString& text);

/// What the visible labels and buttons inside the widget show, with rich text reduced to its words.
QStringList visible_texts(const QWidget& widget);

/// Writes "<name>.png" into the folder that VANTREL_SCREENSHOTS names, when that variable is set.
void save_screenshot(QWidget& widget, const QString& name);

/// Answers the next modal dialog, which would otherwise block the test in its `exec`. A dialog that the handler leaves
/// open is rejected. With several alive, the one made first gets the first dialog.
class DialogAnswer {
public:
    explicit DialogAnswer(std::function<void(QDialog&)> handler = {});
    ~DialogAnswer();

    bool was_shown() const { return _was_shown; }
    /// The dialog's title, then its `visible_texts`, one on each line.
    QString text() const { return _text; }

private:
    void _answer_open_dialog();

    std::function<void(QDialog&)> _handler;
    QTimer _poll;
    bool _was_shown = false;
    QString _text;
};

/// A handler that clicks the button with this object name.
std::function<void(QDialog&)> press(const QString& button_name);

} // namespace vantrel::test
