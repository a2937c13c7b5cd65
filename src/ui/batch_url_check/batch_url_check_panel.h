#pragma once

#include "core/batch_url_result.h"
#include "ui/common/batch_panel.h"
#include "ui/common/card_list.h"

namespace vantrel {

/// The batch URL tab. It checks a list of web addresses one after another and adds a card for each as it is done.
class BatchUrlCheckPanel : public BatchPanel {
    Q_OBJECT

public:
    explicit BatchUrlCheckPanel(const Translator& translator, QWidget* parent = nullptr);

    bool has_data() const override;
    /// One for each card, in their order.
    QList<BatchUrlResult> get_all_results() const { return _cards->values(); }

    void open_share_dialog() override;
    // Two exports without a dialog; the image goes into the user's "Desktop" folder. No control offers them.
    void copy_batch_result_to_clipboard();
    void export_batch_result_as_image();

    /// Adds a card below the others.
    void handle_batch_result(const BatchUrlResult& result) { _cards->append(result); }

signals:
    /// At the end of every run, without the results whose cards the user has deleted meanwhile.
    void check_completed(const QList<vantrel::BatchUrlResult>& results);

private:
    void start_run() override;
    void _handle_finish();
    QWidget* _make_card(const BatchUrlResult& result);

    QTextEdit* _batch_url_text;
    CardList<BatchUrlResult>* _cards;
};

} // namespace vantrel
