#include "ui/history_panel/history_page.h"

namespace vantrel {

CheckHistoryFilter history_filter(const QString& target, QDate first_day, QDate last_day)
{
    return {.ip_filter = target.trimmed(),
            .start_time = first_day.toString(Qt::ISODate),
            .end_time = last_day.toString(Qt::ISODate) + "T23:59:59.999999"};
}

HistoryPage read_history_page(const CheckHistoryStore& store, const CheckHistoryFilter& filter, qint64 page)
{
    HistoryPage result{.total_records = store.count_check_history(filter)};
    result.current_page = std::clamp<qint64>(page, 0, result.total_pages() - 1);
    const auto records =
        store.get_check_history(HistoryPage::PAGE_SIZE, result.current_page * HistoryPage::PAGE_SIZE, filter);
    result.records = {records.begin(), records.end()};
    return result;
}

} // namespace vantrel
