#pragma once

#include "platform/data_folder.h"

#include <QString>

namespace vantrel {

inline constexpr char DATABASE_NAME[] = "check_history.db";

/// The per-user data folder. It need not exist.
QString get_user_data_dir(const QString& app_name = platform::DATA_FOLDER_NAME);

/// Creates the folder and its parents unless something is there already, and returns the path. Throws when it can't.
QString ensure_dir_exists(const QString& path);

/// Copies an older version's database to `new_path` when nothing is there yet; an existing one is never replaced.
/// Failures are printed, not thrown. Returns `new_path`.
QString migrate_database_if_needed(const QString& old_path, const QString& new_path);

/// Where the database belongs. Creates the data folder, and takes over a file of the same name from the working
/// directory. Throws a StoreError that names the file and the reason when the folder can't be created.
QString get_database_path(const QString& db_name = DATABASE_NAME, const QString& app_name = platform::DATA_FOLDER_NAME);

} // namespace vantrel
