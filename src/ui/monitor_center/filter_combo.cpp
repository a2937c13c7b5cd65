/*
 * Fills two filter boxes with coloured rows and updates the counts in them. Constructors add the
 * rows, with a value and a colour but no text; set_counts later finds a row by its value and
 * writes label and count into one string, which the delegate splits again when it paints the open
 * list. The first row has no value and stands for no filter.
 */
#include "ui/monitor_center/filter_combo.h"

#include "ui/common/controls.h"
#include "ui/common/theme.h"

#include <QAbstractItemView>
#include <QPainter>

namespace vantrel {
namespace {

// Matched to FILTER_TAGS by position. One colour too many doesn't compile, but one too few leaves
// the last tag with an invalid default colour.
constexpr std::array<QColor, FILTER_TAGS.size()> TAG_COLORS{theme::TEXT_HINT, theme::HEALTHY, theme::NOTICE,
                                                            theme::CAUTION};

QColor chip_color(MonitorStatus status)
{
    return status == MonitorStatus::unknown ? theme::TEXT_MUTED : theme::color_of(status);
}

} // namespace

void ChipDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    constexpr int padding = 6;
    constexpr int count_width = 40;
    constexpr int gap = 8;
    constexpr int minimum_chip_width = 60;

    const QString text = index.data().toString();
    const QRect& row = option.rect;
    // A row 200 pixels wide gives a chip of 200 - 12 - 40 - 8 = 140. From 120 downwards the chip
    // stays at 60, so in a narrower row it eats into the gap before the count.
    const QRect chip(row.left() + padding, row.top() + 2,
                     std::max(row.width() - 2 * padding - count_width - gap, minimum_chip_width), row.height() - 4);
    const QRect count_box(row.right() - padding - count_width, row.top(), count_width, row.height());

    // The view uses the same painter for other rows, so pen, brush, font and render hint must be
    // put back at the end.
    painter->save();
    painter->fillRect(row, option.state.testFlag(QStyle::State_Selected) ? option.palette.highlight() : theme::BLOCK);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(index.data(COLOR_ROLE).value<QColor>());
    painter->drawRoundedRect(chip, _corner_radius, _corner_radius);
    painter->setPen(theme::FOREGROUND);
    painter->setFont(option.font);
    // "Up|12" gives "Up" here and "12" below. The first row's text has no bar, so its count is
    // drawn as an empty string.
    painter->drawText(chip, Qt::AlignCenter, text.section('|', 0, 0));
    painter->drawText(count_box, Qt::AlignCenter, text.section('|', 1, 1));
    painter->restore();
}

FilterCombo::FilterCombo(int corner_radius, QWidget* parent) : QComboBox(parent)
{
    setStyleSheet(theme::sheet(R"(
        QComboBox {
            background-color: $BLOCK; border: 1px solid $BORDER; border-radius: 6px; padding: 3px 8px;
            color: $FOREGROUND; font-size: 11px;
        }
        QComboBox:hover, QComboBox:focus { border-color: $ACCENT; outline: none; }
        QComboBox::drop-down { border: none; width: 18px; background: transparent; }
        QComboBox QAbstractItemView {
            background-color: $BLOCK; border: 1px solid $BORDER; border-radius: 6px; color: $FOREGROUND;
            font-size: 11px; min-width: 140px;
        }
    )"));
    // The delegate paints the rows of the open list; the closed box is drawn by QComboBox itself.
    setItemDelegate(new ChipDelegate(corner_radius, this));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FilterCombo::add_chip(const QColor& color, const QVariant& value)
{
    addItem({}, value);
    // addItem appends, so the new row is the last one. The colour needs a role of its own because
    // the user role already holds the value.
    setItemData(count() - 1, color, ChipDelegate::COLOR_ROLE);
}

void FilterCombo::set_counted_text(const QVariant& value, const QString& label, int count)
{
    // The value must be one that was given to add_chip, or findData returns -1 and no row is
    // named. The label must not contain a bar, as the delegate would cut it there.
    setItemText(findData(value), label + '|' + QString::number(count));
}

StatusCombo::StatusCombo(const Translator& translator, QWidget* parent)
    : FilterCombo(4, parent), _translator(translator)
{
    named(this, "status_combo", {translator, "status_filter"});
    // Has to be added first: the language callback below writes its text to index 0.
    add_chip(theme::BORDER);
    for (const MonitorStatus status : MONITOR_STATUSES) {
        add_chip(chip_color(status), status_key(status));
    }
    // The status rows aren't re-texted here. They are blank until the first set_counts, and after
    // a change of language they keep their old labels until it is called again.
    follow_language(translator, this, [this] { setItemText(0, _translator.text("all_status")); });
}

std::optional<MonitorStatus> StatusCombo::status() const
{
    // The first row has no value, so its data reads as an empty string.
    return parse_monitor_status(currentData().toString());
}

void StatusCombo::set_counts(const FilterCounts& counts)
{
    for (const MonitorStatus status : MONITOR_STATUSES) {
        set_counted_text(status_key(status), _translator.text(status_key(status)), counts.statuses[status]);
    }
}

TagCombo::TagCombo(const Translator& translator, QWidget* parent) : FilterCombo(6, parent)
{
    named(this, "tag_combo", {translator, "tag_filter"});
    add_chip(theme::DISABLED);
    for (std::size_t index = 0; index < FILTER_TAGS.size(); ++index) {
        add_chip(TAG_COLORS[index], FILTER_TAGS[index]);
    }
    // The callback holds a reference to the translator beyond this constructor, so the translator
    // must outlive the box.
    follow_language(translator, this, [this, &translator] { setItemText(0, translator.text("all_tags")); });
}

void TagCombo::set_counts(const FilterCounts& counts)
{
    for (std::size_t index = 0; index < FILTER_TAGS.size(); ++index) {
        // The tag is both the value that finds the row and the label shown in it, without
        // translation.
        set_counted_text(FILTER_TAGS[index], FILTER_TAGS[index], counts.tags[index]);
    }
}

} // namespace vantrel
