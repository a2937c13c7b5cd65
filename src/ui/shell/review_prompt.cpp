#include "ui/shell/review_prompt.h"

#include "platform/start_link.h"
#include "ui/common/layout.h"
#include "ui/common/message_box.h"
#include "ui/shell/dialog_style.h"

#include <QDesktopServices>
#include <QScopedValueRollback>
#include <QUrl>

namespace vantrel {
namespace {

constexpr char STORE_PRODUCT_ID[] = "9QP4TWH2N8XK";

QPushButton* answer_button(const QString& object_name, const QString& text, const QColor& background,
                           const QColor& hover, const QColor& color)
{
    return push_button(
        object_name, text,
        theme::button({.background = background, .hover = hover, .color = color, .padding = "8px 20px"}));
}

} // namespace

ReviewPromptManager::ReviewPromptManager(const Translator& translator, QString state_file, const Clock& clock)
    : _translator(translator), _state(std::move(state_file), clock)
{
}

void ReviewPromptManager::show_emotion_dialog(QWidget* parent)
{
    // Another check can finish while the question is open.
    if (_is_asking || !_state.can_show_prompt()) {
        return;
    }
    const QScopedValueRollback asking(_is_asking, true);

    QDialog dialog(parent);
    set_up_fixed_dialog(dialog, _text("review_title"), {400, 180}, theme::WINDOW);
    QPushButton* good = answer_button("btn_good", _text("review_very_satisfied"), theme::SUCCESS, theme::SUCCESS_HOVER,
                                      theme::FOREGROUND);
    QPushButton* normal = answer_button("btn_normal", _text("review_normal"), theme::UNDECIDED, theme::UNDECIDED_HOVER,
                                        theme::TEXT_ON_BRIGHT);
    QPushButton* bad = answer_button("btn_bad", _text("review_not_satisfied"), theme::DISPLEASED,
                                     theme::DISPLEASED_HOVER, theme::FOREGROUND);
    dialog.setLayout(column({centered_label(_text("review_question"), {.color = theme::FOREGROUND, .size = 14}),
                             row({good, normal, bad}, {.spacing = 15})},
                            {.spacing = 20, .alignment = Qt::AlignCenter}));

    QObject::connect(good, &QPushButton::clicked, &dialog, [&] {
        if (open_store_review()) {
            dialog.close();
        }
    });
    for (const QPushButton* button : {normal, bad}) {
        QObject::connect(button, &QPushButton::clicked, &dialog, [&] {
            _show_feedback_dialog(parent);
            dialog.close();
        });
    }
    dialog.exec();
}

bool ReviewPromptManager::open_store_review()
{
    _state.record_answer();
    if (platform::start_link(std::string("ms-windows-store://review/?ProductId=") + STORE_PRODUCT_ID) == 0) {
        return true;
    }
    const std::string web_page = std::string("https://apps.microsoft.com/store/detail/") + STORE_PRODUCT_ID;
    return platform::start_link(web_page).has_value() ||
           QDesktopServices::openUrl(QUrl(QString::fromStdString(web_page)));
}

void ReviewPromptManager::_show_feedback_dialog(QWidget* parent)
{
    _state.record_answer();
    MessageDialog(parent, MessageDialog::Look::check_tabs, QMessageBox::Information, _text("review_thank_you"),
                  _text("review_feedback_message"))
        .tell();
}

// The question comes unasked, so it must make sense even without the translation files.
QString ReviewPromptManager::_text(const QString& key) const
{
    static const TranslationTable built_in{
        {"review_title", "体验反馈"},
        {"review_question", "您好！感谢使用本应用，您对当前版本还满意吗？"},
        {"review_very_satisfied", "很满意"},
        {"review_normal", "一般"},
        {"review_not_satisfied", "不满意"},
        {"review_thank_you", "感谢您的反馈"},
        {"review_feedback_message", "感谢您的反馈，有任何问题和建议，请在官网反馈！"},
    };
    return _translator.find(key).value_or(built_in.value(key));
}

} // namespace vantrel
