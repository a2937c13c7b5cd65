#pragma once

#include "check/target_list.h"
#include "core/status_text.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/tab_worker.h"

class QProgressBar;
class QTextEdit;

namespace vantrel {

class CardView;
class ToastWidget;

/// What the two batch tabs share: the inputs on the left, the progress and the cards on the right, and one run at a
/// time.
class BatchPanel : public QWidget {
    Q_OBJECT

public:
    /// Whether the text yields at least one entry.
    virtual bool has_data() const = 0;
    /// Ignored while a run is under way.
    void start_batch_check();
    bool is_running() const { return _worker->is_running(); }

    virtual void open_share_dialog() = 0;
    ToastWidget& toast_widget() const { return *_toast_widget; }

protected:
    BatchPanel(const Translator& translator, QWidget* parent);

    /// The live count under a list box: green, or red when something in the list is not valid.
    QLabel* make_preview(QTextEdit* list, TargetCounts (*count)(const QString&), const Translated& valid,
                         const Translated& invalid);
    QPushButton* make_check_button(const Translated& text);
    QPushButton* make_clear_button(const QString& object_name, QTextEdit* list);
    void lay_out(std::initializer_list<LayoutItem> inputs, CardView* cards);

    /// Reads the form. It either tells the user what is wrong, or starts the worker.
    virtual void start_run() = 0;
    void handle_progress(int progress);
    void end_run();

    const Translator& translator() const { return _translator; }
    /// For the worker's threads.
    TranslateKey key_translator() const;
    TabWorker& worker() const { return *_worker; }

private:
    void _begin_run();
    QWidget* _make_results_box(CardView* cards);

    const Translator& _translator;
    TabWorker* _worker;
    ToastWidget* _toast_widget;
    QProgressBar* _progress_bar;
    QPushButton* _batch_check_btn = nullptr;
    bool _starting = false;
};

/// Makes the box take plain text only, names it and gives it its placeholder.
QTextEdit* as_list_box(QTextEdit* box, const QString& object_name, const Translated& accessible_name,
                       const Translated& placeholder);

} // namespace vantrel
