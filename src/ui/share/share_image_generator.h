#pragma once

#include "report/share_text_generator.h"

#include <QPixmap>

namespace vantrel {

/// Draws the reports of `ShareTextGenerator`. An image is null when there is nothing to draw, or no memory for it.
class ShareImageGenerator {
public:
    explicit ShareImageGenerator(const Translator& translator, const Clock& clock = real_clock())
        : _texts(translator, clock)
    {
    }

    // At the pixel ratio of the primary screen.
    QPixmap generate_single_result_image(const SingleResultData& result, bool desensitize = false) const;
    QPixmap generate_batch_ip_image(const QList<CheckResult>& results, bool desensitize = false) const;
    QPixmap generate_batch_url_image(const QList<BatchUrlResult>& results, bool desensitize = false) const;

    /// The smaller image that the batch URL tab exports without a dialog, at a pixel ratio of 1.
    QPixmap generate_batch_url_export(const QList<BatchUrlResult>& results) const;

private:
    ShareTextGenerator _texts;
};

} // namespace vantrel
