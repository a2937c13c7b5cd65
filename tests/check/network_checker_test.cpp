#include "check/network_checker.h"
#include "support/dnsmasq.h"
#include "support/scripted_server.h"
#include "support/support.h"
#include "support/test_translator.h"

#include <future>

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

class NetworkChecker : public testing::Test {
protected:
    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }

    const DozevudAdavaru checker;
};

TEST_F(NetworkChecker, PortsAndUrlAreProbedOnlyWhenTheHostIsUp)
{
    const TestTranslator translator(Language::chinese);
    const TranslateKey tr_func = [&](const QString& key) { return translator.text(key); };
    const ScriptedServer web(8080, script::answer(http_response(444)));
    const CheckTarget target{"127.0.0.1", "8080,9", web.url()};

    EXPECT_EQ(checker.check_single(target, tr_func), (CheckResult{"127.0.0.1", "不通", "-", "-"}));
    EXPECT_EQ(web.connection_count(), 0);

    const ScriptedServer ssh(22);
    EXPECT_EQ(
        checker.check_single(target, tr_func),
        (CheckResult{"127.0.0.1", "通", "8080（status_open），9（status_closed）", "不可访问 (被反爬虫机制拦截)"}));
    EXPECT_EQ(checker.check_single({"127.0.0.1"}), (CheckResult{"127.0.0.1", STATUS_UP, "-", "-"}));
}

TEST_F(NetworkChecker, LeadingZerosAreDecimalForEveryProbe)
{
    const ScriptedServer web(80, script::answer(http_response(200)), "127.0.0.10");
    const Dnsmasq names({"--listen-address=127.0.0.10", "--host-record=a.test,127.0.0.2"});
    const SilentHost read_as_octal("127.0.0.8");

    EXPECT_EQ(checker.check_single({"127.0.0.010", "80", "http://127.0.0.010/"}),
              (CheckResult{"127.0.0.010", STATUS_UP, "80（status_open）", STATUS_ACCESSIBLE}));
    EXPECT_THAT(check_ping("127.0.0.010"), HasText(STATUS_ACCESSIBLE));
    EXPECT_EQ(check_dns({.domain = "a.test", .nameserver = "127.0.0.010"}), "status_accessible (127.0.0.2)");
}

TEST_F(NetworkChecker, EveryProbeEndsOnAStopRequest)
{
    const SilentHost silent("127.0.0.9");
    const SystemNameserver stuck_resolver("127.0.0.9");
    const ScriptedServer stalling(0, script::stall());
    std::stop_source source;
    const std::stop_token stop = source.get_token();

    const std::function<QString()> probes[] = {
        [&] { return check_network("127.0.0.9", 1h, stop); },
        [&] { return check_port("stuck.test", "1,2,3", 1h, stop); },
        [&] { return check_url({.url = stalling.url(), .timeout = 1h}, stop); },
        [&] { return check_url({.url = "http://stuck.test/", .timeout = 1h}, stop); },
        [&] { return check_dns({.domain = "stuck.test", .timeout = 1h}, stop); },
        [&] { return check_ping("stuck.test", 1h, stop); },
    };
    std::vector<std::future<QString>> running;
    for (const auto& probe : probes) {
        running.push_back(std::async(std::launch::async, probe));
    }
    for (const std::future<QString>& probe : running) {
        EXPECT_EQ(probe.wait_for(100ms), std::future_status::timeout);
    }

    source.request_stop();
    for (const std::future<QString>& probe : running) {
        // The resolver would hold them for a minute.
        EXPECT_EQ(probe.wait_for(20s), std::future_status::ready);
    }
}

} // namespace
} // namespace vantrel::test
