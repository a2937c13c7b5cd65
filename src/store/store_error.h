#pragma once

#include "core/error.h"

namespace vantrel {

/// A failed operation of a store. Nothing of that operation has been written.
class StoreError : public Error {
public:
    enum class Kind {
        /// The file or its folder can't be opened or created.
        open,
        /// The database stayed locked for the whole wait.
        busy,
        /// A stop request ended the wait for the lock.
        stopped,
        /// The disk, or the file's own limit, leaves no room.
        full,
        /// The file is no database, or is damaged.
        damaged,
        /// The system could not read or write the file, or holds it read-only or locked in another way. It may pass.
        io,
        /// The statement itself was refused: a constraint, a value of the wrong type, a mistake in the SQL.
        statement,
        commit,
        /// A secret could not be protected.
        protection,
    };

    StoreError(Kind kind, const QString& message) : Error(message), _kind(kind) {}

    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

} // namespace vantrel
