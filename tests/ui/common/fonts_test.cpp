#include <QFontMetricsF>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

// Many labels begin with an emoji, which a system may have only in a font of colour bitmaps.
struct Label {
    const char* emoji;
    const char* text;
};

constexpr Label LABELS[] = {
    {"🌐 ", "Network status:"},
    {"📤 ", "Share / Export"},
    {"🔗 ", "https://127.0.0.1/"},
    {"📋 ", "复制图片"},
};

// With the system's own font engine and all the fonts that the system has: an emoji comes from some font or is a box,
// and never makes its line much taller or wider than one glyph would.
TEST(Fonts, ALabelThatBeginsWithAnEmojiMeasuresAsOneLine)
{
#ifndef _WIN32
    // Offscreen, Qt still takes the system's fonts from fontconfig.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    int argc = 1;
    char name[] = "ui_fonts_tests";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    for (const auto& [pixel_size, bold] : {std::pair{12, false}, {14, false}, {24, true}}) {
        QFont font = QGuiApplication::font();
        font.setPixelSize(pixel_size);
        font.setBold(bold);
        const QFontMetricsF metrics(font);
        for (const auto& [emoji, text] : LABELS) {
            const QString label = QString::fromUtf8(emoji) + QString::fromUtf8(text);
            SCOPED_TRACE(label.toStdString() + " at " + std::to_string(pixel_size) + " px");
            EXPECT_LE(metrics.boundingRect(label).height(), 2 * metrics.height());
            EXPECT_LE(metrics.horizontalAdvance(label),
                      metrics.horizontalAdvance(QString::fromUtf8(text)) + 3 * metrics.height());
        }
    }
}

} // namespace
} // namespace vantrel::test
