#pragma once

#include "store/database_manager.h"

#include <QStringList>

namespace vantrel {

/// The kinds of field whose values are remembered.
namespace field_type {

inline constexpr char IP[] = "ip";
inline constexpr char PORT[] = "port";
inline constexpr char URL[] = "url";
inline constexpr char USERNAME[] = "username";
/// Its values are stored protected.
inline constexpr char PASSWORD[] = "password";
inline constexpr char SSH_PORT[] = "ssh_port";

} // namespace field_type

/// What the user has typed before, for each kind of field.
class InputHistoryStore {
public:
    explicit InputHistoryStore(DatabaseManager& database) : _database(database) {}

    /// Makes the trimmed value the newest of its kind. False for a blank value and for a write that is refused; a file
    /// that can't be opened, a password that can't be protected and a failed commit throw.
    bool save_input_history(const QString& type, const QString& value);
    /// The values that contain the text, newest first. Throws when they can't be read.
    QStringList get_input_suggestions(const QString& type, const QString& partial_text = {}, int limit = 10) const;
    /// Returns the number of values deleted.
    qint64 clear_input_history();

private:
    DatabaseManager& _database;
};

} // namespace vantrel
