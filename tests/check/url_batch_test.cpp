/*
 * Drives a URL batch with a probe passed in by the test and compares the reports in order. Each
 * report joins URL, status and percentage into one string, so one list comparison covers all
 * three.
 */
#include "check/url_batch.h"
#include "core/error.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

QStringList reports_of(const QStringList& urls, const UrlProbe& probe, const std::stop_token& stop = {})
{
    QStringList reports;
    // The key function turns keys to upper case, which tells text the batch looked up itself from
    // a status the probe returned.
    check_url_batch(
        urls, [](const QString& key) { return key.toUpper(); },
        [&](const BatchUrlResult& result, int percent) {
            reports << QStringList{result.url, result.url_status, QString::number(percent)}.join(u' ');
        },
        stop, probe);
    return reports;
}

TEST(UrlBatch, AnExceptionFailsOneUrlAndTheRunGoesOn)
{
    const auto probe = [](const UrlCheck& check, const std::stop_token&) -> QString {
        EXPECT_EQ(check.timeout, std::chrono::seconds(10));
        if (check.url == "b") {
            throw Error("broken");
        }
        return STATUS_ACCESSIBLE;
    };
    // One and two of three give 33 and 66, as fractions are cut off. The repeated a is reported
    // again.
    EXPECT_EQ(
        reports_of({"a", "b", "a"}, probe),
        (QStringList{"a status_accessible 33", "b STATUS_INACCESSIBLE (error: broken) 66", "a status_accessible 100"}));
}

TEST(UrlBatch, TheCheckThatAStopCutsShortIsNotReported)
{
    std::stop_source stop;
    const auto probe = [&](const UrlCheck& check, const std::stop_token&) -> QString {
        EXPECT_NE(check.url, "c");
        // The probe still returns a good status after asking for the stop, so the batch must look
        // at the token again before it reports b.
        if (check.url == "b") {
            stop.request_stop();
        }
        return STATUS_ACCESSIBLE;
    };
    EXPECT_EQ(reports_of({"a", "b", "c"}, probe, stop.get_token()), QStringList{"a status_accessible 33"});
}

} // namespace
} // namespace vantrel::test
