#pragma once

#include "core/check_history.h"
#include "store/database_manager.h"

#include <vector>

namespace vantrel {

/// The results of quick and batch checks. Every operation throws a StoreError when it fails.
class CheckHistoryStore {
public:
    explicit CheckHistoryStore(DatabaseManager& database) : _database(database) {}

    /// Returns the new record's id.
    qint64 add_check_record(const BatchCheckRecord& record, const QString& type = check_type::QUICK);
    /// Stores all of them or none.
    void add_batch_check_records(const std::vector<BatchCheckRecord>& records,
                                 const QString& type = check_type::BATCH_IP);

    /// Newest first.
    std::vector<CheckHistoryRecord> get_check_history(int limit = 100, qint64 offset = 0,
                                                      const CheckHistoryFilter& filter = {}) const;
    qint64 count_check_history(const CheckHistoryFilter& filter = {}) const;
    std::vector<CheckHistoryRecord> search_by_ip(const QString& ip, int limit = 50) const;
    CheckStatistics get_check_statistics() const;

    /// False when no record has that id.
    bool delete_check_record(qint64 record_id);
    /// Returns the number of records deleted.
    qint64 clear_check_history();

private:
    DatabaseManager& _database;
};

} // namespace vantrel
