#pragma once

#include <QString>

namespace vantrel {

/// The outcome of one URL of a batch.
struct BatchUrlResult {
    /// As it was typed.
    QString url;
    /// As the check engine wrote it; `parse_url_status` reads it.
    QString url_status;

    bool operator==(const BatchUrlResult&) const = default;
};

} // namespace vantrel
