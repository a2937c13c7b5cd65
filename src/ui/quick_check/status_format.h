#pragma once

#include "core/translator.h"
#include "ui/common/rich_text.h"

namespace vantrel {

struct UrlStatusDisplay {
    RichText text;
    QColor color;
};

/// "Open: 22, 443; Closed: 80", with coloured headings. A status that names no port comes back as it is.
RichText format_port_status_rich(const QString& port_status, const Translator& translator);

/// The certificate note has a colour of its own, and is shown only when `url` begins with "https://".
UrlStatusDisplay format_url_status_rich(const QString& url_status, const QString& url, const Translator& translator);

} // namespace vantrel
