#pragma once

#include <QString>

namespace vantrel {

/// One quick check as it is shared: what it ran with, and the words on screen, without markup.
struct SingleResultData {
    QString ip;
    QString ports;
    QString url;
    QString network_status = QStringLiteral("-");
    QString port_status = QStringLiteral("-");
    QString url_status = QStringLiteral("-");

    bool has_target() const { return !ip.isEmpty() && ip != u"-"; }

    bool operator==(const SingleResultData&) const = default;
};

} // namespace vantrel
