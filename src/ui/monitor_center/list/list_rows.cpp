/*
 * Paints the two kinds of list row straight from their values, with no state kept between calls.
 * Both `paint` methods draw boxes first and then text, and pass one `space` rectangle from text to
 * text: `draw_text` cuts off what it has used, so the order of the calls decides which text gets
 * room first. The uptime goes first and is thus the last to be shortened.
 */
#include "ui/monitor_center/list/list_rows.h"

#include "ui/common/theme.h"
#include "ui/monitor_center/components/percent_text.h"
#include "ui/monitor_center/components/pixel_font.h"

#include <QPainter>

namespace vantrel {
namespace {

constexpr int GAP = 8;

void draw_box(QPainter& painter, const QRect& rect, int radius, const QColor& fill, const QPen& border = Qt::NoPen)
{
    // A pen is centred on the outline, so half its width would fall outside `rect`: a width of 2
    // needs an inset of 1. The style is tested because a pen without a line still reports a width.
    const double inset = border.style() == Qt::NoPen ? 0 : border.widthF() / 2;
    painter.setPen(border);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), radius, radius);
}

/// Draws the text at one end of `space`, shortened to fit, and takes its width and a gap out of `space`.
void draw_text(QPainter& painter, QRect& space, Qt::AlignmentFlag end, const QString& text, const QFont& font,
               const QColor& color)
{
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, space.width());
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(space, Qt::TextSingleLine | Qt::AlignVCenter | static_cast<int>(end), shown);

    const int taken = metrics.horizontalAdvance(shown) + GAP;
    // A text 40 pixels wide takes 48, from the left edge or the right one.
    space.adjust(end == Qt::AlignLeft ? taken : 0, 0, end == Qt::AlignLeft ? 0 : -taken, 0);
}

// A rate of 99 is healthy, 98.9 and 95 call for caution, and 94.9 is an alarm. A missing rate is
// muted, not bad.
QColor color_of_rate(std::optional<double> rate)
{
    if (!rate) {
        return theme::TEXT_MUTED;
    }
    if (*rate >= 99) {
        return theme::HEALTHY;
    }
    return *rate >= 95 ? theme::CAUTION : theme::ALARM;
}

} // namespace

QString uptime_text(std::optional<double> uptime)
{
    return uptime ? percent_text(*uptime) : QStringLiteral("…");
}

QRect GroupHeader::toggle_rect(const QRect& row)
{
    // With a height of 40, a margin of 8 above and below centres the square of 24.
    return {row.topLeft() + QPoint(10, 8), QSize(24, 24)};
}

void GroupHeader::paint(QPainter& painter, const QRect& row, const RowState& state) const
{
    const QRect toggle = toggle_rect(row);
    const bool is_lit = state.has_focus || (state.pointer && toggle.contains(*state.pointer));
    if (is_lit) {
        draw_box(painter, toggle, 4, theme::CARD);
    }
    // Drawn, because some systems show the character "▶" as a coloured emoji.
    const QPolygonF arrow =
        is_expanded ? QPolygonF({{-5, -4}, {5, -4}, {0, 5}}) : QPolygonF({{-4, -5}, {-4, 5}, {5, 0}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(is_lit ? theme::FOREGROUND : theme::ACCENT);
    // The points are given around the origin, so moving them by the centre of the square is
    // enough.
    painter.drawPolygon(arrow.translated(QRectF(toggle).center()));

    // Seven pixels down centres the dot of 10 in the square of 24.
    const QRect dot(toggle.right() + GAP, toggle.top() + 7, 10, 10);
    draw_box(painter, dot, 5, theme::color_of(status));

    const QFont bold = pixel_font(13, QFont::Bold);
    const QFont regular = pixel_font(12);
    const QString count_text = QStringLiteral("(%1)").arg(count);
    // Room kept free for the count while the name is drawn, so that a long name is shortened
    // instead of the count. If the count is 30 wide, 39 are reserved; a name that fills its space
    // then takes 8 of them as its gap, which leaves 31.
    const int count_width = QFontMetrics(regular).horizontalAdvance(count_text) + GAP + 1;

    QRect space(QPoint(dot.right() + GAP, row.top()), QPoint(row.right() - 10, row.bottom()));
    draw_text(painter, space, Qt::AlignRight, uptime_text(rate), bold, color_of_rate(rate));
    space.adjust(0, 0, -count_width, 0);
    draw_text(painter, space, Qt::AlignLeft, group_name, bold, theme::ACCENT);
    space.adjust(0, 0, count_width, 0);
    draw_text(painter, space, Qt::AlignLeft, count_text, regular, theme::TEXT_FAINT);
}

void UptimeBar::paint(QPainter& painter, const QRect& row, const RowState& state) const
{
    if (state.is_selected) {
        draw_box(painter, row, 6, theme::CARD, QPen(theme::ACCENT, 2));
    } else {
        draw_box(painter, row, 6, theme::BLOCK, QPen(state.pointer || state.has_focus ? theme::ACCENT : theme::CARD));
    }

    const QRect inside = row.marginsRemoved({15, 12, 15, 12});
    // `bottom()` is the last row of pixels inside, so a bar 8 high starts 7 above it.
    const QRect track(inside.left(), inside.bottom() - 7, inside.width(), 8);
    const QColor color = theme::color_of(status);
    draw_box(painter, track, 4, state.is_selected ? theme::BLOCK : theme::CARD);
    // The fraction is dropped, so 99.9 gives 99 pixels, and an unread uptime gives none.
    draw_box(painter, QRect(track.topLeft(), QSize(static_cast<int>(uptime.value_or(0)), track.height())), 4, color);

    const QFont bold = pixel_font(13, QFont::Bold);
    QRect space = inside.adjusted(0, 0, 0, -track.height() - GAP);
    // Unlike a group's rate, this text takes the colour of the status, so it matches the bar.
    draw_text(painter, space, Qt::AlignRight, uptime_text(uptime), bold, color);
    draw_text(painter, space, Qt::AlignLeft, name, bold, theme::FOREGROUND);
}

} // namespace vantrel
