#include "ui/share/share_result_dialog.h"

#include "core/guard.h"
#include "ui/common/batch_panel.h"
#include "ui/common/card_view.h"
#include "ui/common/toast.h"
#include "ui/share/report_files.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

namespace vantrel {
namespace {

constexpr int PREVIEW_WIDTH = 600;
constexpr int PREVIEW_MARGIN = 5;
constexpr std::chrono::milliseconds REFRESH_DELAY(500);

// The rules name their widgets, so that they don't reach the file dialog.
constexpr char SHEET[] = R"(
    #share_dialog { background-color: $WINDOW; color: $FOREGROUND; }
    #desensitize_checkbox { color: $FOREGROUND; font-size: 13px; }
    #desensitize_checkbox::indicator {
        width: 18px; height: 18px; border: 2px solid $ACCENT; border-radius: 4px; background-color: transparent;
    }
    #desensitize_checkbox::indicator:checked { background-color: $ACCENT; }
    QTabWidget::pane { border: 1px solid $DIVIDER; border-radius: 6px; background-color: $PANEL; }
    QTabBar::tab {
        background-color: $BLOCK; color: $FOREGROUND; padding: 10px 20px; border: 1px solid $DIVIDER;
        border-bottom: none; border-top-left-radius: 6px; border-top-right-radius: 6px;
    }
    QTabBar::tab:selected { background-color: $ACCENT; color: $WINDOW; border-bottom: none; }
    QTabBar::tab:hover:!selected { background-color: $TILE; }
    #text_preview, #image_scroll_area { background-color: $PREVIEW; border: 1px solid $DIVIDER; border-radius: 6px; }
    #text_preview { color: $FOREGROUND; padding: 10px; font-family: 'Consolas', 'Monaco', monospace; font-size: 12px; }
    #image_label { background-color: $PREVIEW; }
)";

} // namespace

ShareResultDialog::ShareResultDialog(QWidget* parent, const Translator& translator, ToastWidget& toast,
                                     ShareSource source)
    : QDialog(parent),
      _translator(translator),
      _toast(toast),
      _source(std::move(source)),
      _desensitize_checkbox(new QCheckBox(translator.text("desensitize_info"))),
      _text_preview(named(new QTextEdit, "text_preview", {translator, "text_share"})),
      _image_scroll_area(named(new QScrollArea, "image_scroll_area", {translator, "image_share"})),
      _image_label(plain_label())
{
    setObjectName("share_dialog");
    setModal(true);
    setWindowTitle(translator.text("share_dialog_title"));
    setFixedWidth(700);
    setMinimumHeight(500);
    setStyleSheet(theme::sheet(SHEET));

    _desensitize_checkbox->setObjectName("desensitize_checkbox");
    _text_preview->setReadOnly(true);
    _image_label->setObjectName("image_label");
    _image_label->setAlignment(Qt::AlignCenter);
    _image_scroll_area->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    _image_scroll_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _image_scroll_area->setWidget(_image_label);

    auto* tabs = new QTabWidget;
    tabs->setObjectName("tab_widget");
    setLayout(column({_desensitize_checkbox, tabs}, {.margins = 20, .spacing = 15}));
    tabs->addTab(_make_page(_text_preview,
                            _make_button("copy_text_to_clipboard", "📋 ", &ShareResultDialog::copy_text_to_clipboard),
                            _make_button("save_text_to_file", "💾 ", &ShareResultDialog::save_text_to_file)),
                 translator.text("text_share"));
    tabs->addTab(_make_page(_image_scroll_area,
                            _make_button("copy_image_to_clipboard", "📋 ", &ShareResultDialog::copy_image_to_clipboard),
                            _make_button("save_image_to_file", "💾 ", &ShareResultDialog::save_image_to_file)),
                 translator.text("image_share"));

    _refresh_timer.setSingleShot(true);
    connect(&_refresh_timer, &QTimer::timeout, this, &ShareResultDialog::_refresh);
    connect(_desensitize_checkbox, &QCheckBox::toggled, this, [this] {
        _refresh();
        _image_scroll_area->verticalScrollBar()->setValue(0);
    });
    _refresh();
}

bool ShareResultDialog::is_desensitized() const
{
    return _desensitize_checkbox->isChecked();
}

void ShareResultDialog::refresh_soon()
{
    if (!_refresh_timer.isActive()) {
        _refresh_timer.start(REFRESH_DELAY);
    }
}

void ShareResultDialog::copy_text_to_clipboard()
{
    QGuiApplication::clipboard()->setText(_text_preview->toPlainText());
    _toast.show_toast(_translator.text("text_copied"));
}

void ShareResultDialog::copy_image_to_clipboard()
{
    if (!_current_pixmap.isNull()) {
        QGuiApplication::clipboard()->setPixmap(_current_pixmap);
        _toast.show_toast(_translator.text("image_copied"));
    }
}

void ShareResultDialog::save_text_to_file()
{
    _save(
        _translator.text("save_text_to_file"), "Text Files (*.txt);;All Files (*)",
        [text = _text_preview->toPlainText()](const QString& path) { save_text(text, path); },
        _translator.text("text_saved"));
}

void ShareResultDialog::save_image_to_file()
{
    if (!_current_pixmap.isNull()) {
        _save(
            _translator.text("save_image_to_file"), "PNG Files (*.png);;All Files (*)",
            [image = _current_pixmap](const QString& path) { save_png(image, path); }, _translator.text("image_saved"));
    }
}

QPushButton* ShareResultDialog::_make_button(const QString& key, const QString& icon, Action action)
{
    QPushButton* button =
        push_button(key, {_translator, key, icon}, theme::button({.padding = "10px 20px", .font_size = 13}));
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

QWidget* ShareResultDialog::_make_page(QWidget* preview, QPushButton* copy, QPushButton* save) const
{
    QLabel* heading = plain_label({_translator, "preview"}, theme::heading(theme::ACCENT, 12));
    return frame(column({heading, {preview, 1}, row({copy, save}, {.spacing = 10})}, {.margins = 10}));
}

void ShareResultDialog::_refresh()
{
    _refresh_timer.stop();
    _update_text_preview();
    _update_image_preview();
}

// Neither preview keeps its old content when the new one fails: that may be the unmasked report.
void ShareResultDialog::_update_text_preview()
{
    QString text;
    guarded("更新文本预览失败", [&] { text = _source.text(is_desensitized()); });
    const int position = _text_preview->verticalScrollBar()->value();
    _text_preview->setPlainText(text);
    _text_preview->verticalScrollBar()->setValue(position);
}

void ShareResultDialog::_update_image_preview()
{
    _current_pixmap = {};
    _image_label->clear();
    guarded("更新图片预览失败", [&] { _current_pixmap = _source.image(is_desensitized()); });

    QSize size(0, 0);
    if (!_current_pixmap.isNull()) {
        const int width = qRound(PREVIEW_WIDTH * _current_pixmap.devicePixelRatio());
        // A batch image has this width already, and is too large to copy.
        const QPixmap preview = _current_pixmap.width() == width
                                    ? _current_pixmap
                                    : _current_pixmap.scaledToWidth(width, Qt::SmoothTransformation);
        _image_label->setPixmap(preview);
        size = preview.deviceIndependentSize().toSize();
    }
    _image_label->resize(size + QSize(2 * PREVIEW_MARGIN, 2 * PREVIEW_MARGIN));
}

void ShareResultDialog::_save(const QString& caption, const QString& filter,
                              const std::function<void(const QString& path)>& write, const QString& success)
{
    const QString path = QFileDialog::getSaveFileName(this, caption, {}, filter);
    if (path.isEmpty()) {
        return;
    }
    try {
        write(path);
        _toast.show_toast(success);
    } catch (...) {
        _toast.show_toast(current_error_text());
    }
}

bool require_cards(const BatchPanel& panel, const CardView& cards, const Translator& translator)
{
    if (cards.count() == 0) {
        panel.toast_widget().show_toast(translator.text("no_results"));
    }
    return cards.count() > 0;
}

void share_batch(BatchPanel& panel, const CardView& cards, const Translator& translator, ShareSource source)
{
    if (!require_cards(panel, cards, translator)) {
        return;
    }
    ShareResultDialog dialog(&panel, translator, panel.toast_widget(), std::move(source));
    QObject::connect(&cards, &CardView::cards_changed, &dialog, &ShareResultDialog::refresh_soon);
    dialog.exec();
}

} // namespace vantrel
