#include "report/masking.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using Cases = std::vector<std::pair<QString, QString>>;

void expect_masks(QString (*mask)(const QString&), const Cases& changed, const QStringList& unchanged)
{
    for (const auto& [text, expected] : changed) {
        EXPECT_EQ(mask(text), expected);
    }
    for (const QString& text : unchanged) {
        EXPECT_EQ(mask(text), text);
    }
}

TEST(Masking, AnAddressKeepsItsFirstAndLastPart)
{
    expect_masks(mask_ip, {{"192.0.2.10", "192.***.***.10"}, {"mail.example.co.uk", "mail.***.***.uk"}},
                 {"", "192.0.2", "192.0.2.10.5", "2001:db8::1"});
}

TEST(Masking, AUrlHidesItsRegistrableNameAndItsLogin)
{
    expect_masks(mask_url,
                 {
                     {"https://example.com/login", "https://e**e.com/login"},
                     {"http://shop.example.com/a/b?x=1", "http://shop.e**e.com/a/b?x=1"},
                     {"https://example.co.uk", "https://e**e.co.uk"},
                     {"https://a.b.example.co.uk/x", "https://a.b.e**e.co.uk/x"},
                     {"https://example.com:8443/x", "https://e**e.com:8443/x"},
                     {"https://example.co.uk:8443/", "https://e**e.co.uk:8443/"},
                     {"HTTPS://EXAMPLE.CO.UK/", "HTTPS://E**E.CO.UK/"},
                     {"https://co.uk", "https://c**o.uk"},
                     {"https://example.com?v=1.5", "https://e**e.com?v=1.5"},
                     {"https://example.com#a.b", "https://e**e.com#a.b"},
                     {"https://example.com./", "https://e**e.com./"},
                     {"https://𠮷试站𠮷.example/", "https://𠮷**𠮷.example/"},
                     {"http://192.0.2.10/status", "http://192.***.***.10/status"},
                     {"https://admin:secret@www.example.com/", "https://***@www.e**e.com/"},
                     {"https://admin:p@ss@example.com:81/a@b", "https://***@e**e.com:81/a@b"},
                     {"https://admin:p#s/s@example.com/", "https://***@e**e.com/"},
                     {"https://admin:2024#Pw@example.com/", "https://***@e**e.com/"},
                     {"https://admin:p@ss/word@example.com/", "https://***@e**e.com/"},
                     {"https://example。com/", "https://e**e.com/"},
                     {"https:///example.com/", "https:///e**e.com/"},
                     {"http://https://example.com/", "http://https://e**e.com/"},
                     {"https://example.com/?mail=a@b.org", "https://e**e.com/?mail=a@b.org"},
                     {"https://example.com:81/@me", "https://e**e.com:81/@me"},
                     {"http://u:pw@localhost/", "http://***@localhost/"},
                 },
                 {"", "https://", "https://x.example", "http://localhost:8080/", "http://[::1]:81/a@b", "example.com",
                  "ftp://example.com"});
}

TEST(Masking, FreeTextHidesItsUrlsAndThenItsAddresses)
{
    expect_masks(desensitize_text,
                 {
                     {"1234.5.6.7 and 192.0.2.10.5\n", "1234.***.***.7 and 192.***.***.10.5\n"},
                     {"see HTTP://u:pw@192.0.2.10:8080/x now", "see HTTP://***@192.***.***.10:8080/x now"},
                     {"https://example.com/192.0.2.1/", "https://e**e.com/192.***.***.1/"},
                     {"(http://198.51.100.7) (http://example.co.uk).", "(http://198.***.***.7) (http://e**e.co.uk)."},
                 },
                 {"example.com", "http://localhost/x"});
}

TEST(Masking, ATypedUrlNeedsNoSchemeAndMayHoldBlanks)
{
    expect_masks(desensitize_typed_url,
                 {
                     {"admin:secret@example.com:81/10.1.2.3", "***@e**e.com:81/10.***.***.3"},
                     {"http://admin:two words@example.com", "http://***@e**e.com"},
                 },
                 {"", "-"});
}

TEST(Masking, AStatusHidesTheHostInEverySpelling)
{
    const struct {
        QString url, status, expected;
    } cases[]{
        {"http://www.Example.com:9/", "to www.example.com port 9", "to www.E**e.com port 9"},
        {"https://www.example.com", "redirected to login.example.com", "redirected to login.e**e.com"},
        {"example.com", "(to example.com)", "(to e**e.com)"},
        {"http://u:pw@127.0.0.002:9/", "to 127.0.0.2 port 9", "to 127.***.***.2 port 9"},
        {"http://bücher.example", "to xn--bcher-kva.example", "to x**a.example"},
        {"http://localhost", "status_code: 500", "status_code: 500"},
    };
    for (const auto& [url, status, expected] : cases) {
        EXPECT_EQ(desensitize_url_status(status, url), expected);
    }
}

} // namespace
} // namespace vantrel::test
