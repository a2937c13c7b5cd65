#include "check/dns_answer.h"
#include "core/error.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

/// An answer to a question for "a.", whose one record begins at offset 0x13.
QByteArray answer_with(const QByteArray& record_in_hex)
{
    return QByteArray::fromHex("0000 8180 0001 0001 0000 0000  016100 0002 0001" + record_in_hex);
}

TEST(DnsAnswer, UnusualCharactersInANameAreEscaped)
{
    EXPECT_EQ(render_dns_answer(answer_with("c00c 0002 0001 00000000 0008  05 42 2e 20 0a 29 c00c"), "NS"),
              QStringList{R"(B\.\032\010\).a.)"});
}

TEST(DnsAnswer, ARecordOfAnotherNameIsNoAnswer)
{
    EXPECT_THAT(render_dns_answer(answer_with("016200 0002 0001 00000000 0002 c00c"), "NS"), testing::IsEmpty());
}

TEST(DnsAnswer, AMalformedMessageIsRefused)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a name that points at itself", "c013 0002 0001 00000000 0002 c00c"},
        {"a name that runs into its own pointer", "c00c 0002 0001 00000000 0004 0161 c01f"},
        {"data longer than the message", "c00c 0002 0001 00000000 0009 c00c"},
        {"a name longer than its data", "c00c 0002 0001 00000000 0002 016100"},
        {"an alias of itself", "c00c 0005 0001 00000000 0002 c00c"},
    };
    for (const auto& [name, record] : cases) {
        EXPECT_THROW(render_dns_answer(answer_with(record), "NS"), Error) << name;
    }
}

} // namespace
} // namespace vantrel::test
