/*
 * Puts widgets into a real window, drives them with synthetic mouse and key events, and reads back
 * the texts that they show. Modal dialogs are answered from inside their own event loop: a
 * DialogAnswer joins a shared queue and polls by timer, and the one at the front takes the open
 * dialog, records its text, runs its handler and rejects the dialog if it is still visible. The
 * queue and the stack of dialogs in progress are unguarded globals, so all of this belongs on the
 * GUI thread.
 */
#include "support/widgets.h"

#include "ui/common/layout.h"
#include "ui/common/theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>

#include <list>

namespace vantrel::test {
namespace {

std::list<const DialogAnswer*> waiting_answers;
std::list<const QDialog*> dialogs_being_answered;

} // namespace

TabHost::TabHost(QWidget* panel, QSize size)
{
    auto* tabs = new QTabWidget;
    tabs->addTab(panel, "Test");
    setCentralWidget(frame(column({tabs}, {.margins = Margins(20, 20, 20, 60)})));
    setStyleSheet(theme::window_sheet());
    resize(size);
    show();
    activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(this));
}

void click(QWidget& widget)
{
    EXPECT_TRUE(widget.isVisible()) << widget.objectName().toStdString() << " is clicked while it is hidden";
    QTest::mouseClick(&widget, Qt::LeftButton);
}

void click(const QWidget& parent, const QString& name)
{
    click(child(parent, name));
}

void type_text(QWidget& input, const QString& text)
{
    // The old text goes by key presses too, so the input reacts as it would to a user. Then "a\nb"
    // is sent as a, Return, b, while an empty text gives one empty line, which types nothing.
    QTest::keyClick(&input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&input, Qt::Key_Delete);
    const QStringList lines = text.split(u'\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (index > 0) {
            QTest::keyClick(&input, Qt::Key_Return);
        }
        // QTest::keyClicks aborts on anything but ASCII.
        QTest::sendKeyEvent(QTest::Click, &input, Qt::Key_unknown, lines[index], Qt::NoModifier);
    }
}

QStringList visible_texts(const QWidget& widget)
{
    QStringList texts;
    for (const QWidget* inner : widget.findChildren<QWidget*>()) {
        // Visibility is judged relative to the given widget, so a widget that was never shown on
        // screen can be read as well.
        if (!inner->isVisibleTo(&widget)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(inner)) {
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            texts << (rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(inner)) {
            texts << button->text();
        }
    }
    texts.removeAll(QString());
    return texts;
}

bool wait_for_every_tab(const QMainWindow& window)
{
    // The last tab's empty page goes when its panel comes.
    return wait_until([&] { return window.findChild<QWidget*>("tab_monitor") == nullptr; });
}

void save_screenshot(QWidget& widget, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("VANTREL_SCREENSHOTS"); !folder.isEmpty()) {
        QCoreApplication::sendPostedEvents();
        widget.grab().save(folder + u'/' + name + ".png");
    }
}

DialogAnswer::DialogAnswer(std::function<void(QDialog&)> handler) : _handler(std::move(handler))
{
    waiting_answers.push_back(this);
    _poll.callOnTimeout([this] { _answer_open_dialog(); });
    _poll.start(2);
}

DialogAnswer::~DialogAnswer()
{
    waiting_answers.remove(this);
}

void DialogAnswer::_answer_open_dialog()
{
    // The pointer turns null if the handler destroys the dialog, which the check after the handler
    // relies on.
    const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // While a handler runs the event loop, the next answer in the queue is already polling; the
    // second list keeps it from taking the dialog that is still being handled. The queue can't be
    // empty here, because an answer leaves it only after its poll has stopped or when it is
    // destroyed.
    if (waiting_answers.front() != this || !dialog || std::ranges::count(dialogs_being_answered, dialog.data()) > 0) {
        return;
    }
    _poll.stop();
    waiting_answers.pop_front();
    _was_shown = true;
    _text = (QStringList{dialog->windowTitle()} + visible_texts(*dialog)).join(u'\n');

    dialogs_being_answered.push_back(dialog);
    if (_handler) {
        EXPECT_NO_THROW(_handler(*dialog));
    }
    dialogs_being_answered.pop_back();
    if (dialog && dialog->isVisible()) {
        dialog->reject();
    }
}

std::function<void(QDialog&)> press(const QString& button_name)
{
    return [button_name](QDialog& dialog) { click(dialog, button_name); };
}

} // namespace vantrel::test
