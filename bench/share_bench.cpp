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
    // The image is some 350 MB, and no drawing can be faster than touching them once.
    const QSize size = images.generate_batch_ip_image(results).size();
    const auto fill_blank_image = [&] { QImage(size, QImage::Format_RGB32).fill(Qt::black); };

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
    const auto settled = [](const std::function<void()>& step) {
        return [step] {
            step();
            QCoreApplication::processEvents();
        };
    };
    const auto report_drawings = [&](const QString& what, int at_most) {
        report_limit("1,000 hosts, " + what, 1.0 * std::exchange(drawings, 0) / RUNS, at_most, "drawings");
    };
    const auto measure_drawing = [&](const QString& what, const std::function<void()>& step) {
        report_ratio("1,000 hosts, " + what + " against a blank image", compare(RUNS, settled(step), fill_blank_image),
                     3);
        report_drawings(what, 1);
    };
    const auto measure_step = [&](const QString& what, const std::function<void()>& step) {
        report_limit("1,000 hosts, " + what, median_milliseconds(RUNS, settled(step)), 50);
        report_drawings(what, 0);
    };

    measure_drawing("opening the share dialog", [&] { dialog.emplace(nullptr, translator, toast, source).show(); });
    test::child<QTabWidget>(*dialog, "tab_widget").setCurrentIndex(1);
    measure_drawing("masking", [&] { test::child<QCheckBox>(*dialog, "desensitize_checkbox").click(); });
    measure_step("a resize step", [&] { dialog->resize(dialog->size() + QSize(0, 10)); });

    QScrollBar* bar = test::child<QScrollArea>(*dialog, "image_scroll_area").verticalScrollBar();
    measure_step("a scroll step", [&] { bar->setValue(bar->value() + bar->maximum() / RUNS); });
    test::save_screenshot(*dialog, "share_thousand_hosts");
}

} // namespace
} // namespace vantrel::bench
