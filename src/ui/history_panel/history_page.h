#pragma once

#include "store/check_history_store.h"

#include <QDate>
#include <QList>

#include <algorithm>

namespace vantrel {

/// The records whose target contains the text, from the start of the first day to the end of the last.
CheckHistoryFilter history_filter(const QString& target, QDate first_day, QDate last_day);

struct HistoryPage {
    static constexpr int PAGE_SIZE = 20;

    /// From 0.
    qint64 current_page = 0;
    qint64 total_records = 0;
    QList<CheckHistoryRecord> records;

    /// An empty history has one page too.
    qint64 total_pages() const { return std::max<qint64>(1, (total_records + PAGE_SIZE - 1) / PAGE_SIZE); }
};

/// The page that is asked for, or the nearest one that exists. Throws what the store throws.
HistoryPage read_history_page(const CheckHistoryStore& store, const CheckHistoryFilter& filter, qint64 page);

} // namespace vantrel
