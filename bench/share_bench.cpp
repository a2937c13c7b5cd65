#include "support/measure.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/common/toast.h"
#include "ui/share/share_image_generator.h"
#include "ui/share/share_result_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace vantrel::bench {
namespace {

constexpr int RUNS = 5;
/// What one image of 1,000 hosts costs when each line is a widget.
constexpr double WIDGET_IMAGE_MS = 1900;

TEST(Share, OfAThousandHosts)
{
    QList<CheckResult> results;
    for (int host = 0; host < 1000; ++host) {
        results.append({QStringLiteral("10.0.%1.%2").arg(host / 250).arg(host % 250), "Up",
                        "22（status_open），80（status_open），443（status_closed）", "-"});
    }
    const test::TestTranslator translator;
    const ShareTextGenerator texts(translator);
    const ShareImageGenerator images(translator);
    images.generate_batch_ip_image(results.first(1)); // Loads the fonts.

    int drawings = 0;
    const ShareSource source{
        .text = [&](bool masked) { return texts.generate_batch_ip_text(results, masked); },
        .image =
            [&](bool masked) {
                ++drawings;
                return images.generate_batch_ip_image(results, masked);
            },
    };
    ToastWidget toast;
    std::optional<ShareResultDialog> dialog;
    const auto measure = [&](const QString& what, double at_most, int drawings_each,
                             const std::function<void()>& step) {
        drawings = 0;
        const double time = median_milliseconds(RUNS, [&] {
            step();
            QCoreApplication::processEvents();
        });
        report_limit("Sharing 1,000 hosts: " + what, time, at_most);
        report_limit("Sharing 1,000 hosts: " + what, 1.0 * drawings / RUNS, drawings_each, "drawings");
    };

    measure("opening", WIDGET_IMAGE_MS, 1, [&] { dialog.emplace(nullptr, translator, toast, source).show(); });
    test::child<QTabWidget>(*dialog, "tab_widget").setCurrentIndex(1);
    measure("masking", WIDGET_IMAGE_MS, 1, [&] { test::child<QCheckBox>(*dialog, "desensitize_checkbox").click(); });
    measure("a resize step", 50, 0, [&] { dialog->resize(dialog->size() + QSize(0, 10)); });

    QScrollBar* bar = test::child<QScrollArea>(*dialog, "image_scroll_area").verticalScrollBar();
    measure("a scroll step", 50, 0, [&] { bar->setValue(bar->value() + bar->maximum() / RUNS); });
    test::save_screenshot(*dialog, "share_thousand_hosts");
}

} // namespace
} // namespace vantrel::bench
