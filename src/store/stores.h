#pragma once

#include "store/check_history_store.h"
#include "store/credential_store.h"
#include "store/database_manager.h"
#include "store/group_manager.h"
#include "store/input_history_store.h"
#include "store/monitor_history_store.h"
#include "store/monitor_store.h"
#include "store/notification_config_store.h"

namespace vantrel {

/// The database and every store in it: `Stores stores(get_database_path(), real_clock())`. Hand a class the stores
/// that it uses.
struct Stores {
    /// Throws a StoreError that names the file and the reason when the database can't be set up. Prints a line when
    /// secrets can't be saved.
    Stores(const QString& path, const Clock& clock);

    DatabaseManager database;

    CheckHistoryStore check_history{database};
    InputHistoryStore input_history{database};
    CredentialStore credentials{database};
    NotificationConfigStore notification_config{database};
    MonitorHistoryStore monitor_history{database};
    GroupManager groups{database};
    MonitorStore monitors{database};
};

} // namespace vantrel
