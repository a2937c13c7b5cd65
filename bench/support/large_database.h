#pragma once

#include "store/stores.h"

/// Fills a database within seconds with what would take the program months.
namespace vantrel::bench {

/// Adds TCP monitors of 127.0.0.1 named "Monitor 0001" and so on, dealt in turn to the new groups "Group 01" and so on
/// and to the tags "tag0" to "tag9". Call it once for a database; the ids then run from 1.
void fill_monitors(Stores& stores, int monitors, int groups = 0, int port = 80);

/// The stretch of the past over which rows are spread evenly.
struct Ages {
    std::chrono::hours oldest{23};
    std::chrono::hours newest{0};
};

/// Deals the rows in turn to the monitors with the ids 1 to `monitors`. About one check in fifty is a failure.
void fill_monitor_history(Stores& stores, int monitors, int rows, Ages ages = {});
void fill_monitor_events(Stores& stores, int monitors, int rows, Ages ages = {});
/// Quick checks of addresses in 127.0.0.0/16.
void fill_check_history(Stores& stores, int rows, Ages ages = {});

/// The floor of a measurement: opens the file, runs the statements and closes it, with nothing of ours around SQLite.
void run_bare(const Stores& stores, const QString& sql);

} // namespace vantrel::bench
