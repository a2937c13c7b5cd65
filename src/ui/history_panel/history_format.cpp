#include "ui/history_panel/history_format.h"

#include "core/clock.h"
#include "core/status_text.h"
#include "core/text.h"

namespace vantrel {
namespace {

QString or_dash(const QString& text)
{
    return text.isEmpty() ? NOT_PROBED : text;
}

} // namespace

QString format_time(const QString& check_time, QDate today)
{
    constexpr qsizetype up_to_the_minutes = 16;
    const QDateTime time = parse_stored_timestamp(check_time);
    if (!time.isValid()) {
        return or_dash(first_code_points(check_time, up_to_the_minutes));
    }
    return time.date() == today ? time.toString(u"HH:mm") : time.toString(u"yyyy-MM-dd HH:mm");
}

QString translate_network_status(const QString& network_status, const Translator& translator)
{
    if (const std::optional<bool> is_up = parse_network_status(network_status)) {
        return translator.text(*is_up ? STATUS_UP : STATUS_DOWN);
    }
    return or_dash(network_status);
}

} // namespace vantrel
