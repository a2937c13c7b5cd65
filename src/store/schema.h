#pragma once

#include "store/sqlite.h"

namespace vantrel {

/// Creates the tables and indexes that the file lacks, and adds the columns that older versions didn't have. It removes
/// nothing and rewrites no row. Call it inside a transaction.
void set_up_schema(Connection& connection);

} // namespace vantrel
