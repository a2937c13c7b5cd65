#include "ui/quick_check/status_format.h"

#include "core/status_text.h"
#include "ui/common/result_card.h"

namespace vantrel {
namespace {

QColor color_of(UrlOutcome outcome)
{
    if (outcome == UrlOutcome::accessible) {
        return theme::SUCCESS;
    }
    return outcome == UrlOutcome::inaccessible ? theme::FAILURE : theme::NOT_CHECKED;
}

} // namespace

UrlStatusDisplay format_url_status_rich(const QString& url_status, const QString& url, const Translator& translator)
{
    const UrlStatus status = parse_url_status(url_status);
    RichText text(status.outcome == UrlOutcome::not_probed ? NOT_PROBED : url_status_text(status, translator));
    if (status.certificate && url.startsWith("https://")) {
        const RichText note(certificate_text(*status.certificate, translator),
                            {.color = certificate_color(*status.certificate), .bold = true});
        text += RichText("（") + note + RichText("）");
    }
    return {.text = text, .color = color_of(status.outcome)};
}

} // namespace vantrel
