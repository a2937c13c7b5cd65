#pragma once

#include "core/translator.h"
#include "ui/common/rich_text.h"

namespace vantrel {

struct UrlStatusDisplay {
    RichText text;
    QColor color;
};

/// The certificate note has a colour of its own, and is shown only when `url` begins with "https://".
UrlStatusDisplay format_url_status_rich(const QString& url_status, const QString& url, const Translator& translator);

} // namespace vantrel
