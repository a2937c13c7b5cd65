#pragma once

#include "core/monitor_history.h"
#include "core/monitor_status.h"
#include "core/translator.h"

namespace vantrel {

/// A stored event as people read it. What is not recognised is shown as it was stored.
struct EventRow {
    QString status;
    QString time;
    QString message;
    /// The status whose colour the row's own status takes.
    std::optional<MonitorStatus> tone;
};

EventRow event_row(const Translator& translator, const MonitorEventRecord& event, const QString& monitor_name);

} // namespace vantrel
