#include "core/settings.h"
#include "store/path_helper.h"
#include "support/dnsmasq.h"
#include "support/large_database.h"
#include "support/measure.h"
#include "support/nginx.h"
#include "support/support.h"
#include "support/test_stores.h"
#include "support/virtual_screen.h"

#include <QDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace vantrel::bench {
namespace {

using namespace std::chrono_literals;
using namespace test;

struct Usage {
    double threads;
    double descriptors;
    double megabytes;
};

/// A new user, with healthy monitors of every type and the servers that they watch.
class Load : public testing::Test {
protected:
    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }

    void TearDown() override
    {
        _program.kill();
        _program.waitForFinished();
    }

    /// Of every ten: five TCP ports, two web addresses, one with TLS, one DNS name and one ping.
    void add_monitors(int count, std::chrono::seconds interval)
    {
        fill_monitors(_stores, count, count / 50);
        for (const char* change : {"monitor_type = 'HTTP(s)', url = 'http://127.0.0.1/' WHERE id % 10 IN (1, 2)",
                                   "monitor_type = 'HTTP(s)', url = 'https://127.0.0.1/' WHERE id % 10 = 3",
                                   "monitor_type = 'DNS', dns_domain = 'web.test', dns_server = host WHERE id % 10 = 4",
                                   "monitor_type = 'Ping', ping_host = host WHERE id % 10 = 5"}) {
            run_sql(_stores.database.path(), QStringLiteral("UPDATE monitors SET ") + change);
        }
        run_sql(_stores.database.path(), "UPDATE monitors SET interval = ?", {static_cast<int>(interval.count())});
    }

    /// With its window open on the monitor centre.
    void start_program()
    {
        _screen.emplace();
        _web.emplace(std::vector<Site>{{.port = 80}, {.port = 443, .certificate = good_certificate()}});
        _dns.emplace(QStringList{"--host-record=web.test,127.0.0.2"});

        QProcessEnvironment environment = VirtualScreen::environment(OPEN_MONITOR_CENTER_LIBRARY);
        environment.insert("SSL_CERT_FILE", trusted_authority().certificate_file());
        _program.setProcessEnvironment(environment);
        _program.setStandardOutputFile(QProcess::nullDevice());
        _program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _program.start(VANTREL_PROGRAM, {});
        ASSERT_TRUE(_program.waitForStarted());
    }

    Usage usage() const
    {
        const auto entries = [this](const char* folder) {
            return static_cast<double>(
                QDir(_process_file(folder)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
        };
        return {entries("task"), entries("fd"), resident_megabytes(_program.processId())};
    }

    /// The processor time of the program and of the pings that it has run.
    double processor_seconds() const
    {
        constexpr int FIRST_TIME_FIELD = 13;
        double ticks = 0;
        for (const QByteArray& field : read_file(_process_file("stat")).split(' ').mid(FIRST_TIME_FIELD, 4)) {
            ticks += field.toDouble();
        }
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    int number(const QString& query) const { return run_sql(_stores.database.path(), query).first().toInt(); }

    bool is_running() { return !_program.waitForFinished(0) && _program.state() == QProcess::Running; }

private:
    QString _process_file(const char* name) const
    {
        return QStringLiteral("/proc/%1/%2").arg(_program.processId()).arg(name);
    }

    const ScopedEnvironment _data_folder{"LOCALAPPDATA", make_temporary_folder().toStdString()};
    Stores _stores{get_database_path(), real_clock()};
    std::optional<VirtualScreen> _screen;
    std::optional<Nginx> _web;
    std::optional<Dnsmasq> _dns;
    QProcess _program;
};

/// The least of each figure within a minute: what the program holds between checks.
Usage resting_usage(const std::function<Usage()>& usage, double& peak_megabytes)
{
    Usage least = usage();
    for (const auto end = std::chrono::steady_clock::now() + 1min; std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(250ms);
        const Usage now = usage();
        least = {std::min(least.threads, now.threads), std::min(least.descriptors, now.descriptors),
                 std::min(least.megabytes, now.megabytes)};
        peak_megabytes = std::max(peak_megabytes, now.megabytes);
    }
    return least;
}

TEST_F(Load, TenMonitorsAtTheDefaultSettings)
{
    constexpr std::chrono::seconds INTERVAL(setting::MONITOR_INTERVAL.default_value);
    constexpr std::chrono::seconds MEASURED = 2 * INTERVAL;
    add_monitors(10, INTERVAL);
    start_program();
    // Past the start and the first pass.
    std::this_thread::sleep_for(15s);

    const double before = processor_seconds();
    std::this_thread::sleep_for(MEASURED);
    const double share = (processor_seconds() - before) / MEASURED.count();

    ASSERT_TRUE(is_running());
    EXPECT_EQ(number("SELECT COUNT(*) FROM monitor_history WHERE status = 'status_normal'"), 30);
    report_limit("10 monitors at the default settings, share of a core", 100 * share, 0.5, "%");
}

TEST_F(Load, AThousandMonitorsForTenMinutes)
{
    constexpr int MONITORS = 1000;
    constexpr auto INTERVAL = 10s;
    constexpr int MINUTES = 10;
    const ScopedEnvironment settings_folder("XDG_CONFIG_HOME", make_temporary_folder().toStdString());
    Settings(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tevo/DozevudAdavaru.conf")
        .set(setting::MONITOR_INTERVAL, INTERVAL.count());
    add_monitors(MONITORS, INTERVAL);
    start_program();

    // Until the first pass is under way.
    std::this_thread::sleep_for(INTERVAL / 2);

    // Every check is a commit, so a disk that needs 10 ms for one can't keep up. This tells it from a fault of ours.
    const TestStores floor;
    const auto bare_commit = [&] {
        run_bare(floor, "INSERT INTO monitor_history (monitor_id, status, check_time) VALUES (1, '', '')");
    };

    std::vector<Usage> minutes;
    double peak_megabytes = 0;
    for (int minute = 1; minute <= MINUTES; ++minute) {
        const Usage& rest = minutes.emplace_back(resting_usage([this] { return usage(); }, peak_megabytes));
        ASSERT_TRUE(is_running());
        std::printf("minute %2d: %5d checks so far, %.0f threads, %.0f descriptors, %.1f MB; a bare commit %.1f ms\n",
                    minute, number("SELECT COUNT(*) FROM monitor_history"), rest.threads, rest.descriptors,
                    rest.megabytes, median_milliseconds(9, bare_commit));
        std::fflush(stdout);
    }

    // A further pass has just begun. It doesn't count.
    const int passes = static_cast<int>(std::chrono::minutes(MINUTES) / INTERVAL);
    const int checks = number(QStringLiteral("SELECT SUM(checks) FROM (SELECT MIN(COUNT(*), %1) AS checks "
                                             "FROM monitor_history GROUP BY monitor_id)")
                                  .arg(passes));
    report_limit("checks left out of 60 passes over 1,000 monitors", passes * MONITORS - checks, 0, "checks");
    EXPECT_EQ(number("SELECT COUNT(*) FROM monitor_history WHERE status <> 'status_normal'"), 0);

    // Five passes fill the log, so it is full when the second minute begins.
    const Usage& early = minutes[1];
    const Usage& late = minutes.back();
    report_ratio("threads in minute 10, against minute 2", {late.threads, early.threads}, 1, "threads");
    report_ratio("file descriptors in minute 10, against minute 2", {late.descriptors, early.descriptors}, 1, "open");
    report_ratio("memory in minute 10, against minute 2", {late.megabytes, early.megabytes}, 1.05, "MB");
    report_limit("most memory at any time", peak_megabytes, 200, "MB");
}

} // namespace
} // namespace vantrel::bench
