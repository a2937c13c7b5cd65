#include "ui/common/batch_panel.h"

#include "ui/common/card_view.h"
#include "ui/common/share_button.h"
#include "ui/common/toast.h"

#include <QProgressBar>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QToolButton>

namespace vantrel {
namespace {

constexpr int INPUT_COLUMN_WIDTH = 380;

QProgressBar* make_progress_bar()
{
    auto* bar = new QProgressBar;
    bar->setObjectName("progress_bar");
    bar->setStyleSheet(theme::sheet(R"(
        QProgressBar {
            background-color: $INPUT; border: 1px solid $BORDER; border-radius: 4px; text-align: center;
            color: $FOREGROUND; height: 20px;
        }
        QProgressBar::chunk { background-color: $ACCENT; border-radius: 4px; }
    )"));
    bar->hide();
    return bar;
}

QString preview_style(const QColor& color)
{
    return theme::text({.color = color, .size = 12}) + "padding: 5px 0;";
}

} // namespace

BatchPanel::BatchPanel(const Translator& translator, QWidget* parent)
    : QWidget(parent),
      _translator(translator),
      _worker(new TabWorker(this)),
      _toast_widget(new ToastWidget(this)),
      _progress_bar(make_progress_bar())
{
}

void BatchPanel::start_batch_check()
{
    // The tray menu gets past the disabled button, and past an open warning too.
    if (!is_running() && !_starting) {
        const QScopedValueRollback starting(_starting, true);
        guarded(QStringLiteral("[批量检测] 启动失败"), [this] { start_run(); });
        if (is_running()) {
            _begin_run();
        }
    }
}

QLabel* BatchPanel::make_preview(QTextEdit* list, TargetCounts (*count)(const QString&), const Translated& valid,
                                 const Translated& invalid)
{
    QLabel* label = plain_label(QString(), preview_style(theme::TEXT_HINT));
    label->setObjectName("parse_preview_label");
    const auto update_parse_preview = [=, this] {
        const QString text = list->toPlainText();
        if (text.trimmed().isEmpty()) {
            label->clear();
            return;
        }
        const TargetCounts counts = count(text);
        QStringList pieces{_translator.text(valid.key, {{"count", counts.valid}})};
        if (counts.invalid > 0) {
            pieces << _translator.text(invalid.key, {{"count", counts.invalid}});
        }
        label->setText(pieces.join(" | "));
        label->setStyleSheet(preview_style(counts.invalid > 0 ? theme::INVALID : theme::SUCCESS));
    };
    connect(list, &QTextEdit::textChanged, label, update_parse_preview);
    follow_language(_translator, label, update_parse_preview);
    return label;
}

QPushButton* BatchPanel::make_check_button(const Translated& text)
{
    _batch_check_btn = push_button("batch_check_btn", text);
    connect(_batch_check_btn, &QPushButton::clicked, this, &BatchPanel::start_batch_check);
    return _batch_check_btn;
}

QPushButton* BatchPanel::make_clear_button(const QString& object_name, QTextEdit* list)
{
    QPushButton* button = push_button(object_name, {_translator, "btn_clear"});
    connect(button, &QPushButton::clicked, list, &QTextEdit::clear);
    return button;
}

void BatchPanel::lay_out(std::initializer_list<LayoutItem> inputs, CardView* cards)
{
    // In a small window the inputs give up width to the cards, and scroll instead of being squeezed.
    QVBoxLayout* input_rows = column({}, {.spacing = 15});
    QScrollArea* left = scroll_area(frame(input_rows));
    left->setMaximumWidth(INPUT_COLUMN_WIDTH);
    left->setFocusPolicy(Qt::NoFocus);
    QVBoxLayout* result_rows = column({});
    setLayout(row({{left, 1}, {frame(result_rows), 1}}, {.margins = 15, .spacing = 15}));
    append(input_rows, inputs);
    append(result_rows, {_make_results_box(cards)});
}

void BatchPanel::handle_progress(int progress)
{
    _progress_bar->setValue(progress);
}

void BatchPanel::end_run()
{
    _progress_bar->hide();
    _batch_check_btn->setEnabled(true);
}

TranslateKey BatchPanel::key_translator() const
{
    return [&translator = _translator](const QString& key) { return translator.text(key); };
}

void BatchPanel::_begin_run()
{
    _progress_bar->setValue(0);
    _progress_bar->show();
    _batch_check_btn->setEnabled(false);
}

QWidget* BatchPanel::_make_results_box(CardView* cards)
{
    QLabel* title = plain_label({_translator, "batch_result_cards"}, theme::heading(theme::ACCENT));
    title->setObjectName("cards_title_label");
    named(cards, cards->objectName(), {_translator, "batch_result_cards"});

    QToolButton* share = share_button(_translator);
    connect(share, &QToolButton::clicked, this, &BatchPanel::open_share_dialog);

    auto* box = new QGroupBox;
    box->setObjectName("cards_group");
    box->setLayout(column(
        {
            row({title, STRETCH, share}, {.margins = Margins(0, 0, 0, 5)}),
            separator(),
            _progress_bar,
            cards,
        },
        {.margins = 10, .spacing = 10}));
    return box;
}

QTextEdit* as_list_box(QTextEdit* box, const QString& object_name, const Translated& accessible_name,
                       const Translated& placeholder)
{
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    bind_text(box, &QTextEdit::setPlaceholderText, placeholder);
    return named(box, object_name, accessible_name);
}

} // namespace vantrel
