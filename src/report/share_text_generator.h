#pragma once

#include "core/batch_url_result.h"
#include "core/clock.h"
#include "core/single_result_data.h"
#include "core/status_text.h"
#include "core/translator.h"
#include "report/report.h"

namespace vantrel {

/// An image has a third mark, for a URL that is neither accessible nor inaccessible. A text marks it as bad.
enum class Medium { text, image };

/// Words finished checks for passing on, stamped with the time of the call. `desensitize` masks the addresses.
class ShareTextGenerator {
public:
    explicit ShareTextGenerator(const Translator& translator, const Clock& clock = real_clock())
        : _translator(translator), _clock(clock)
    {
    }

    /// The statuses may be the engine's texts, or the words that the quick check tab shows.
    QString generate_single_result_text(const SingleResultData& result, bool desensitize = false) const;
    QString generate_batch_ip_text(const QList<CheckResult>& results, bool desensitize = false) const;
    QString generate_batch_url_text(const QList<BatchUrlResult>& results, bool desensitize = false) const;

    SingleReport single_report(SingleResultData result, bool desensitize) const;
    BatchReport batch_ip_report(const QList<CheckResult>& results, bool desensitize) const;
    BatchReport batch_url_report(const QList<BatchUrlResult>& results, bool desensitize, Medium medium) const;
    /// What the batch URL tab exports without a dialog: never masked, and with Chinese labels in either language.
    BatchReport batch_url_export(const QList<BatchUrlResult>& results, Medium medium) const;

private:
    SingleReport _port_lines(const QString& port_status) const;
    SingleReport _url_status_lines(const QString& url_status) const;
    QList<EntryLine> _host_lines(const CheckResult& result) const;
    BatchReport _batch_frame(qsizetype count) const;
    QString _check_time() const { return display_timestamp(_clock.wall_now()); }

    const Translator& _translator;
    const Clock& _clock;
};

} // namespace vantrel
