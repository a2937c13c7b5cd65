#include "remote/remote.h"
#include "remote/sealed_body.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

TEST(SealedBody, CipherTextMayLookLikeItsFrame)
{
    const platform::SealedMessage message{"sig\r\n",
                                          "--Encrypted Boundary--\r\n\tContent-Type: application/octet-stream\r\n"};
    const platform::SealedMessage parsed = parse_sealed_body(frame_sealed_body(message, 1));
    EXPECT_EQ(parsed.signature, message.signature);
    EXPECT_EQ(parsed.data, message.data);
}

TEST(SealedBody, RefusesACutBodyAndASignatureLongerThanTheBody)
{
    QByteArray body = frame_sealed_body({"signature", "data"}, 4);
    for (qsizetype size = 0; size < body.lastIndexOf("Boundary"); ++size) {
        EXPECT_THROW(parse_sealed_body(body.left(size)), RemoteError) << size;
    }
    body.replace(body.indexOf("signature") - 4, 4, "\xff\xff\xff\xff");
    EXPECT_THROW(parse_sealed_body(body), RemoteError);
}

} // namespace
} // namespace vantrel::test
