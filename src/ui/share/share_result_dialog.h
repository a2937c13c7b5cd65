#pragma once

#include "core/translator.h"

#include <QDialog>
#include <QPixmap>
#include <QTimer>

#include <functional>

class QCheckBox;
class QLabel;
class QScrollArea;
class QTextEdit;

namespace vantrel {

class BatchPanel;
class CardView;
class ToastWidget;

/// Where the dialog gets its report, masked or not.
struct ShareSource {
    std::function<QString(bool desensitize)> text;
    /// Null when there is no image.
    std::function<QPixmap(bool desensitize)> image;
};

/// Previews one report as text and as image, and copies or saves either. The outcome appears on the owner's toast.
class ShareResultDialog : public QDialog {
    Q_OBJECT

public:
    ShareResultDialog(QWidget* parent, const Translator& translator, ToastWidget& toast, ShareSource source);

    bool is_desensitized() const;
    /// Tells the dialog that its source has changed. A burst of changes costs one drawing.
    void refresh_soon();

    void copy_text_to_clipboard();
    void copy_image_to_clipboard();
    void save_text_to_file();
    void save_image_to_file();

private:
    using Action = void (ShareResultDialog::*)();
    QPushButton* _make_button(const QString& key, const QString& icon, Action action);
    QWidget* _make_page(QWidget* preview, QPushButton* copy, QPushButton* save) const;

    void _refresh();
    void _update_text_preview();
    void _update_image_preview();
    void _save(const QString& caption, const QString& filter, const std::function<void(const QString& path)>& write,
               const QString& success);

    const Translator& _translator;
    ToastWidget& _toast;
    ShareSource _source;
    /// At full resolution, and always in the form that the mask box asks for.
    QPixmap _current_pixmap;
    QCheckBox* _desensitize_checkbox;
    QTextEdit* _text_preview;
    QScrollArea* _image_scroll_area;
    QLabel* _image_label;
    QTimer _refresh_timer;
};

/// Whether a batch tab has anything to share. When it has not, its toast says so.
bool require_cards(const BatchPanel& panel, const CardView& cards, const Translator& translator);
/// Runs the dialog over a batch tab that has cards, and keeps it up with them.
void share_batch(BatchPanel& panel, const CardView& cards, const Translator& translator, ShareSource source);

} // namespace vantrel
