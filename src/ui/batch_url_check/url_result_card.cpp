#include "ui/batch_url_check/url_result_card.h"

#include "ui/common/result_card.h"

namespace vantrel {

UrlResultCard::UrlResultCard(const BatchUrlResult& result, const Translator& translator, QWidget* parent)
    : QFrame(parent)
{
    QLabel* url = plain_label("🌍 " + result.url, theme::heading(theme::ACCENT));
    url->setWordWrap(true);

    RichLabel* status = status_line("url_status_label");
    follow_language(translator, status, [status, &translator, url_status = result.url_status] {
        status->set_text(RichText("🌍 " + translator.text("url_status_label") + ": ") +
                         format_url_status_rich(url_status, translator).rich());
    });

    QPushButton* delete_btn = delete_button(translator);
    connect(delete_btn, &QPushButton::clicked, this, &UrlResultCard::delete_requested);

    style_as_card(*this);
    setLayout(card_column({url, status, row({STRETCH, delete_btn}, {.spacing = 10})}));
}

} // namespace vantrel
