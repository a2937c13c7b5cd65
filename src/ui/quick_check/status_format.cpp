#include "ui/quick_check/status_format.h"

#include "core/status_text.h"

namespace vantrel {
namespace {

QColor color_of(UrlOutcome outcome)
{
    if (outcome == UrlOutcome::accessible) {
        return theme::SUCCESS;
    }
    return outcome == UrlOutcome::inaccessible ? theme::FAILURE : theme::NOT_CHECKED;
}

QColor color_of(CertificateLevel level)
{
    if (level == CertificateLevel::valid) {
        return theme::SUCCESS;
    }
    return level == CertificateLevel::expiring ? theme::WARNING : theme::FAILURE;
}

} // namespace

UrlStatusDisplay format_url_status_rich(const QString& url_status, const QString& url, const Translator& translator)
{
    const UrlStatus status = parse_url_status(url_status);
    RichText text(status.outcome == UrlOutcome::not_probed ? NOT_PROBED : url_status_text(status, translator));
    if (status.certificate && url.startsWith("https://")) {
        const RichText note(certificate_text(*status.certificate, translator),
                            {.color = color_of(status.certificate->level()), .bold = true});
        text += RichText("（") + note + RichText("）");
    }
    return {.text = text, .color = color_of(status.outcome)};
}

} // namespace vantrel
