/*
 * Draws result pictures and judges them by their size and by exact pixel colours instead of
 * comparing them with stored pictures. The ShareImages tests go through the generators for a
 * single result, for addresses and for URLs, while the Pictures tests pass hand-made rows straight
 * to render_picture(). Both groups use shows() to look for a colour.
 */
#include "support/console_capture.h"
#include "support/manual_clock.h"
#include "support/support.h"
#include "support/test_translator.h"
#include "ui/share/picture.h"
#include "ui/share/share_image_generator.h"

namespace vantrel::test {
namespace {

// The match is exact, so letter edges that are blended with the background do not count. A null
// pixmap has no pixels and shows no colour.
bool shows(const QPixmap& pixmap, const QColor& color)
{
    const QImage image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color.rgb()) {
                return true;
            }
        }
    }
    return false;
}

class ShareImages : public testing::Test {
protected:
    TestTranslator translator;
    ManualClock clock;
    ShareImageGenerator images{translator, clock};
};

TEST_F(ShareImages, ThereIsNoneOfNothing)
{
    EXPECT_TRUE(images.generate_single_result_image({}).isNull());
    // A lone dash in place of the address counts as no result.
    EXPECT_TRUE(images.generate_single_result_image({.ip = "-"}).isNull());
    EXPECT_TRUE(images.generate_batch_ip_image({}).isNull());
    EXPECT_TRUE(images.generate_batch_url_image({}).isNull());
}

TEST_F(ShareImages, MaskedOnesDoNotDependOnWhatIsHidden)
{
    const auto draw = [&](const QString& host, const QString& password, bool masked) {
        const QString url = "http://u:" + password + "@" + host + ":9/";
        const QString status = "Inaccessible (connection_error: Failed to connect to " + host + " port 9)";
        return QList<QImage>{
            images.generate_single_result_image({host, "22", url, "Up", "Open: 22", status}, masked).toImage(),
            images.generate_batch_ip_image({{host, "Up", "-", "-"}}, masked).toImage(),
            images.generate_batch_url_image({{url, status}}, masked).toImage(),
        };
    };
    // The two hosts differ just in the parts that masking hides, and the passwords differ in
    // length too. The unmasked pass expects different pictures, which proves that the equality in
    // the masked pass is not trivial.
    for (const bool masked : {false, true}) {
        const QList<QImage> first = draw("127.0.0.2", "pw", masked);
        const QList<QImage> second = draw("127.34.56.2", "secret", masked);
        for (qsizetype index = 0; index < first.size(); ++index) {
            EXPECT_EQ(first[index] == second[index], masked) << index;
        }
    }
}

TEST_F(ShareImages, LinesTakeTheColourOfTheirOutcome)
{
    const QPixmap down = images.generate_single_result_image({.ip = "192.0.2.1", .network_status = "Down"});
    // A network status of "Down" does not by itself bring in the failure colour.
    EXPECT_TRUE(shows(down, theme::SUCCESS));
    EXPECT_FALSE(shows(down, theme::FAILURE));
    const QPixmap detailed = images.generate_single_result_image(
        {"192.0.2.1", "80", "https://a", "Up", "80（status_closed）", "Accessible (cert_valid|45|D|X)"});
    EXPECT_TRUE(shows(detailed, theme::FAILURE));
    EXPECT_TRUE(shows(detailed, theme::WARNING));

    // Block characters are solid at any size.
    const std::pair<QString, QColor> cases[]{{"status_accessible (cert_expired|-3|██|error)", theme::SUCCESS},
                                             {"status_inaccessible (██)", theme::FAILURE},
                                             {"██", theme::WARNING}};
    for (const auto& [status, expected] : cases) {
        const QPixmap image = images.generate_batch_url_image({{"https://a", status}});
        // Each picture must show its own colour and neither of the other two. In the first case an
        // expired certificate still leaves the line in SUCCESS, because the status is accessible.
        for (const QColor& color : {theme::SUCCESS, theme::FAILURE, theme::WARNING}) {
            EXPECT_EQ(shows(image, color), color == expected) << status.toStdString();
        }
    }
}

TEST_F(ShareImages, ALongLineWidensASingleImageAndWrapsInABatchOfUrls)
{
    const QString url = "https://example.com/" + QString(400, u'w');
    // A single image grows with its longest line instead of wrapping it.
    EXPECT_GT(images.generate_single_result_image({.ip = "192.0.2.1", .url = url}).width(), 4000);

    const QSize short_one = images.generate_batch_url_image({{"https://a", "-"}}).size();
    const QSize long_one = images.generate_batch_url_image({{url, "-"}}).size();
    EXPECT_EQ(short_one.width(), 600);
    EXPECT_GE(short_one.height(), 400);
    EXPECT_EQ(long_one.width(), 600);
    // The width stays at 600, so the 400 letters have to wrap and add height instead.
    EXPECT_GT(long_one.height(), short_one.height() + 60);

    const auto size_with = [&](int ports) {
        return images.generate_batch_ip_image({{"192.0.2.1", "Up", QString("80(open)").repeated(ports), "-"}}).size();
    };
    // 200 repeats make a line of 1,600 characters, which may change neither the width nor the
    // height.
    EXPECT_EQ(size_with(200), size_with(1));
}

TEST(Pictures, AreDrawnAtThePixelRatioAndToTheVeryBottom)
{
    // Taller than the 32,767 pixels at which painting has been known to stop.
    const QPixmap image = render_picture(
        {.rows = {Picture::Gap{50'000}, Picture::Text{"██", {theme::SUCCESS, 20}}}, .min_width = 101}, 1.5);
    EXPECT_EQ(image.devicePixelRatio(), 1.5);
    // 101 * 1.5 is 151.5, which has to become 152 whole pixels.
    EXPECT_EQ(image.width(), 152);
    // The blocks come after the gap of 50,000, so painting that stops early would leave these last
    // 100 rows without the colour.
    EXPECT_TRUE(shows(image.copy(0, image.height() - 100, 152, 100), theme::SUCCESS));
}

TEST(Pictures, OneThatIsTooLargeIsNull)
{
    const ConsoleCapture console;
    // A picture this wide cannot be made. The caller gets a null pixmap and a line on the console,
    // not an exception.
    EXPECT_TRUE(render_picture({.min_width = 1'000'000'000}, 1).isNull());
    EXPECT_TRUE(console.contains("渲染图片失败: "));
}

} // namespace
} // namespace vantrel::test
