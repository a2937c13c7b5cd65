#pragma once

#include "core/monitor_item.h"
#include "core/translator.h"

#include <vector>

// What the monitor form accepts, shows and stores.
namespace vantrel {

/// The translation keys of what is wrong, the name first. Only the fields of the monitor's type are examined.
QStringList validate_form(const MonitorDefinition& monitor);
/// A host with optional "http://" or "https://", port and path. A blank text passes.
bool is_valid_url(const QString& url);

/// Whether there is no certificate that the certificate options could apply to.
bool is_plain_http(MonitorType type, const QString& url);

/// The targets as they are validated: without the white space around them.
MonitorDefinition with_trimmed_targets(MonitorDefinition monitor);

/// Older versions kept a Ping monitor's host in `host` or `url`.
QString prefilled_ping_host(const MonitorDefinition& monitor);
/// Trimmed, without the blank ones.
QStringList prefilled_tags(const MonitorDefinition& monitor);

/// Some choices are stored as their display text. This gives such a text in the current language, whichever language
/// it was saved in; a text that belongs to none of the keys comes back as it is.
QString in_current_language(const Translator& translator, const QStringList& keys, const QString& stored);

/// Every tag that any of the monitors carries, once.
QStringList known_tags(const std::vector<MonitorItem>& monitors);
/// The known tags that can still be chosen, trimmed, in the order of their code points.
QStringList offered_tags(QStringList known, const QStringList& chosen);

} // namespace vantrel
