/*
 * Runs the probe for each URL in turn and passes its text, or a failure text built from the
 * exception, to the report callback.
 */
#include "check/url_batch.h"

#include "core/guard.h"

namespace vantrel {
namespace {

constexpr std::chrono::seconds URL_TIMEOUT{10};

} // namespace

void check_url_batch(const QStringList& urls, const TranslateKey& tr_func, const UrlReport& report,
                     const std::stop_token& stop, const UrlProbe& probe)
{
    double completed_tasks = 0;
    for (const QString& url : urls) {
        BatchUrlResult result{.url = url};
        try {
            result.url_status = probe({.url = url, .timeout = URL_TIMEOUT}, stop);
        } catch (...) {
            result.url_status = with_detail(tr_func(STATUS_INACCESSIBLE), "error: " + current_error_text());
        }
        // Tested after the probe, so the result of a URL that was interrupted by the stop is
        // dropped too.
        if (stop.stop_requested()) {
            return;
        }
        // The cast cuts the fraction: three URLs report 33, 66 and 100.
        report(result, static_cast<int>(++completed_tasks / static_cast<double>(urls.size()) * 100));
    }
}

} // namespace vantrel
