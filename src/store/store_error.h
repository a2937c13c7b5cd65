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
