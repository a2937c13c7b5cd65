#pragma once

#include "check/network_checker.h"
#include "core/batch_url_result.h"

#include <QStringList>

namespace vantrel {

using UrlReport = std::function<void(const BatchUrlResult& result, int percent)>;
using UrlProbe = std::function<QString(const UrlCheck&, const std::stop_token&)>;

/// Checks the URLs strictly one after another, allows each ten seconds, and reports each as soon as it is done. An
/// exception from the probe becomes that URL's failure. After a stop request nothing more is reported.
void check_url_batch(const QStringList& urls, const TranslateKey& tr_func, const UrlReport& report,
                     const std::stop_token& stop = {}, const UrlProbe& probe = check_url);

} // namespace vantrel
