#include "check/target_list.h"
#include "core/error.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

TEST(TargetList, IsCutAtLineEndsAndTheFiveSeparatorsOnly)
{
    const std::pair<QString, QStringList> cases[]{
        {"a, b；c\r\n\r\n\td|e、f;a\u3000\u00a0", {"a", "b", "c", "d", "e", "f", "a"}},
        {"a，b\nc d", {"a，b", "c d"}},
        {" ,;|\n\n、", {}},
    };
    for (const auto& [text, entries] : cases) {
        EXPECT_EQ(split_target_list(text), entries);
    }
}

TEST(TargetList, KeepsOnlyUrlsWithALowerCaseScheme)
{
    EXPECT_EQ(parse_url_list("http://a/?x=1,2\nHTTP://b\nc.example\nftp://d| https://\nhttp://e http://f"),
              (QStringList{"http://a/?x=1", "https://", "http://e http://f"}));
}

TEST(TargetList, CountsAddressesByEntryAndUrlsByLine)
{
    EXPECT_EQ(count_addresses("10.0.0.1, 10.0.0.1;192.168.001.010"), (TargetCounts{3, 0}));
    EXPECT_EQ(count_addresses("256.1.1.1,10.0.0.1:22,10.0.0.0/24,::1,host,1.2.3.4::root\n1.2.3.4"),
              (TargetCounts{1, 6}));
    EXPECT_EQ(count_urls("http://a\n\nb.example"), (TargetCounts{1, 1}));
    EXPECT_EQ(count_urls("http://a,http://b,http://c\nb.example"), (TargetCounts{3, 0}));
}

TEST(AddressFile, LosesItsByteOrderMarkAndItsCarriageReturns)
{
    const QString path = make_temporary_folder() + "/地址.csv";
    write_file(path, "\xef\xbb\xbf"
                     "1.1.1.1\r\n2.2.2.2\r3.3.3.3、");
    EXPECT_EQ(read_address_file(path), "1.1.1.1\n2.2.2.2\n3.3.3.3、");
    write_file(path, "");
    EXPECT_EQ(read_address_file(path), "");
}

TEST(AddressFile, IsRefusedWhenItIsUnreadableOrNotUtf8)
{
    const QString folder = make_temporary_folder();
    write_file(folder + "/legacy.txt", "\xb5\xd8\xd6\xb7\n1.1.1.1");
    write_file(folder + "/cut.txt", "1.1.1.1\xe3\x80");
    for (const char* name : {"/legacy.txt", "/cut.txt", "/missing.txt", "/"}) {
        EXPECT_THROW(read_address_file(folder + name), Error) << name;
    }
}

} // namespace
} // namespace vantrel::test
