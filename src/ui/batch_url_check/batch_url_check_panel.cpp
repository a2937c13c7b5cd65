#include "ui/batch_url_check/batch_url_check_panel.h"

#include "check/url_batch.h"
#include "core/console.h"
#include "ui/batch_url_check/url_result_card.h"
#include "ui/common/message_box.h"
#include "ui/common/toast.h"
#include "ui/share/report_files.h"
#include "ui/share/share_image_generator.h"
#include "ui/share/share_result_dialog.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTextEdit>

#include <variant>

namespace vantrel {

BatchUrlCheckPanel::BatchUrlCheckPanel(const Translator& translator, QWidget* parent)
    : BatchPanel(translator, parent),
      _batch_url_text(as_list_box(new QTextEdit, "batch_url_text", {translator, "group_url_list"},
                                  {translator, "placeholder_url_list"})),
      _cards(new CardList<BatchUrlResult>([this](const BatchUrlResult& result) { return _make_card(result); }))
{
    QLabel* preview = make_preview(_batch_url_text, count_urls, {translator, "parse_preview_url_valid"},
                                   {translator, "parse_preview_url_invalid"});
    QGroupBox* url_group = group_box({translator, "group_url_list"}, column({_batch_url_text, preview}));
    url_group->setObjectName("url_group");
    lay_out(
        {
            url_group,
            row({make_check_button({translator, "btn_batch_url_check"}),
                 make_clear_button("clear_url_btn", _batch_url_text)}),
        },
        _cards);
}

bool BatchUrlCheckPanel::has_data() const
{
    return !parse_url_list(_batch_url_text->toPlainText()).isEmpty();
}

void BatchUrlCheckPanel::open_share_dialog()
{
    const ShareTextGenerator texts(translator());
    const ShareImageGenerator images(translator());
    const ShareSource source{
        .text = [&](bool desensitize) { return texts.generate_batch_url_text(get_all_results(), desensitize); },
        .image = [&](bool desensitize) { return images.generate_batch_url_image(get_all_results(), desensitize); },
    };
    share_batch(*this, *_cards, translator(), source);
}

void BatchUrlCheckPanel::copy_batch_result_to_clipboard()
{
    if (!require_cards(*this, *_cards, translator())) {
        return;
    }
    const BatchReport report = ShareTextGenerator(translator()).batch_url_export(get_all_results(), Medium::text);
    QGuiApplication::clipboard()->setText(to_text(report));
    toast_widget().show_toast(translator().text("batch_copy_success"));
}

void BatchUrlCheckPanel::export_batch_result_as_image()
{
    if (!require_cards(*this, *_cards, translator())) {
        return;
    }
    const QPixmap image = ShareImageGenerator(translator()).generate_batch_url_export(get_all_results());
    const QString time = QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss");
    try {
        // Windows may keep the desktop elsewhere than in the home folder.
        const QDir desktop(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        save_png(image, desktop.filePath("batch_url_check_result_" + time + ".png"));
        toast_widget().show_toast(translator().text("batch_image_saved"));
    } catch (...) {
        toast_widget().show_toast(translator().text("export_failed", {{"error", current_error_text()}}));
    }
}

void BatchUrlCheckPanel::start_run()
{
    const QStringList urls = parse_url_list(_batch_url_text->toPlainText());
    if (urls.isEmpty()) {
        show_message(translator().text("error"), translator().text("enter_url"), QMessageBox::Warning);
        return;
    }

    _cards->clear();
    const auto show = [this](const BatchUrlResult& result, int percent) {
        handle_batch_result(result);
        handle_progress(percent);
    };
    worker().start(
        [urls, show, tr_func = key_translator()](const TabWorker::Job& job) {
            const auto report = [&](const BatchUrlResult& result, int percent) {
                job.post([=] { show(result, percent); });
            };
            check_url_batch(urls, tr_func, report, job.stop_token());
            return std::monostate();
        },
        [this](std::monostate) { _handle_finish(); },
        [this](const QString& error) {
            console::line("[批量检测]", "检测中断: " + error);
            _handle_finish();
        });
}

void BatchUrlCheckPanel::_handle_finish()
{
    end_run();
    emit check_completed(get_all_results());
}

QWidget* BatchUrlCheckPanel::_make_card(const BatchUrlResult& result)
{
    auto* card = new UrlResultCard(result, translator());
    connect(card, &UrlResultCard::delete_requested, this, [this, card] { _cards->remove(card); });
    return card;
}

} // namespace vantrel
