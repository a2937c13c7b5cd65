#pragma once

#include "core/translator.h"

#include <QDate>

// From the stored values of a record to what its card shows. See also ui/common/result_card.h.
namespace vantrel {

/// "09:05" for today, otherwise "2025-03-01 09:05". Of a text that is no time, its beginning.
QString format_time(const QString& check_time, QDate today);

/// Up and down in the current language, whichever language they were stored in.
QString translate_network_status(const QString& network_status, const Translator& translator);

} // namespace vantrel
