#include "ui/share/share_image_generator.h"

#include "ui/share/picture.h"

namespace vantrel {
namespace {

using Text = Picture::Text;
using Rule = Picture::Rule;
using Gap = Picture::Gap;

Picture::Row row_of(const SingleLine& line)
{
    switch (line.kind) {
    case SingleLineKind::title: return Text{line.text, {theme::ACCENT, 24, true}, 32};
    case SingleLineKind::separator: return Rule{.thickness = 2};
    case SingleLineKind::info: return Text{line.text, {theme::TEXT_SOFT, 24}, 32};
    // Green whatever the outcome, which the line's mark tells.
    case SingleLineKind::status: return Text{line.text, {theme::SUCCESS, 24}, 32};
    case SingleLineKind::port_heading: return Text{line.text, {theme::FOREGROUND, 24}, 32};
    case SingleLineKind::open_port: return Text{line.text, {theme::SUCCESS, 22}, 28};
    case SingleLineKind::closed_port: return Text{line.text, {theme::FAILURE, 22}, 28};
    case SingleLineKind::certificate: return Text{line.text, {theme::WARNING, 22}, 28};
    case SingleLineKind::footer: return Text{line.text, {theme::WATERMARK, 14}, 20};
    case SingleLineKind::blank: return Gap{10};
    case SingleLineKind::other: break;
    }
    return Text{line.text, {theme::FOREGROUND, 22}, 28};
}

QColor color_of(Tone tone)
{
    switch (tone) {
    case Tone::good: return theme::SUCCESS;
    case Tone::bad: return theme::FAILURE;
    case Tone::unclear: return theme::WARNING;
    case Tone::muted: break;
    }
    return theme::TEXT_DISABLED;
}

/// The measures of a batch image.
struct BatchLook {
    int title_size = 24;
    int title_rule = 2;
    int info_size = 14;
    int head_gap = 10;
    int results_title_size = 16;
    int heading_size = 14;
    int line_size = 13;
    int entry_margin = 8;
    int foot_gap = 15;
    int footer_size = 11;
    int spacing = 16;
    int min_width = 600;
    int max_width = 600;
    int min_height = 400;
    bool entries_wrap = true;
};

constexpr BatchLook IP_LOOK{.entries_wrap = false};
constexpr BatchLook URL_LOOK;
constexpr BatchLook EXPORT_LOOK{.title_size = 18,
                                .title_rule = 1,
                                .info_size = 13,
                                .head_gap = 5,
                                .results_title_size = 14,
                                .heading_size = 13,
                                .line_size = 12,
                                .entry_margin = 5,
                                .foot_gap = 10,
                                .footer_size = 10,
                                .spacing = 10,
                                .min_width = 0,
                                .min_height = 0};

QPixmap render_batch(const BatchReport& report, const BatchLook& look, double pixel_ratio)
{
    if (report.entries.isEmpty()) {
        return {};
    }
    std::vector<Picture::Row> rows{
        Text{report.title, {theme::ACCENT, look.title_size, true}},
        Rule{.thickness = look.title_rule},
        Text{report.time_line, {theme::TEXT_SOFT, look.info_size}},
        Text{report.count_line, {theme::TEXT_SOFT, look.info_size}},
        Gap{look.head_gap},
        Rule{},
        Text{report.results_title, {theme::FOREGROUND, look.results_title_size, true}},
    };
    for (const BatchEntry& entry : report.entries) {
        if (&entry != &report.entries.first()) {
            rows.emplace_back(Rule{.color = theme::TILE, .margin = look.entry_margin});
        }
        rows.emplace_back(Text{entry.heading, {theme::ACCENT, look.heading_size, true}, 0, look.entries_wrap});
        for (const EntryLine& line : entry.lines) {
            rows.emplace_back(Text{line.text, {color_of(line.tone), look.line_size}, 0, look.entries_wrap});
        }
    }
    rows.insert(rows.end(), {Gap{look.foot_gap}, Rule{}, Text{report.footer, {theme::WATERMARK, look.footer_size}}});

    return render_picture({.rows = std::move(rows),
                           .spacing = look.spacing,
                           .min_width = look.min_width,
                           .max_width = look.max_width,
                           .min_height = look.min_height},
                          pixel_ratio);
}

} // namespace

QPixmap ShareImageGenerator::generate_single_result_image(const SingleResultData& result, bool desensitize) const
{
    if (!result.has_target()) {
        return {};
    }
    Picture picture;
    for (const SingleLine& line : _texts.single_report(result, desensitize)) {
        picture.rows.push_back(row_of(line));
    }
    return render_picture(picture, screen_pixel_ratio());
}

QPixmap ShareImageGenerator::generate_batch_ip_image(const QList<CheckResult>& results, bool desensitize) const
{
    return render_batch(_texts.batch_ip_report(results, desensitize), IP_LOOK, screen_pixel_ratio());
}

QPixmap ShareImageGenerator::generate_batch_url_image(const QList<BatchUrlResult>& results, bool desensitize) const
{
    return render_batch(_texts.batch_url_report(results, desensitize, Medium::image), URL_LOOK, screen_pixel_ratio());
}

QPixmap ShareImageGenerator::generate_batch_url_export(const QList<BatchUrlResult>& results) const
{
    return render_batch(_texts.batch_url_export(results, Medium::image), EXPORT_LOOK, 1);
}

} // namespace vantrel
