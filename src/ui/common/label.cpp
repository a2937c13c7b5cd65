#include "ui/common/label.h"

#include <QStyle>
#include <QTextDocument>
#include <QTextFrame>

#include <cmath>

namespace vantrel {
namespace {

/// QLabel lays a plain text out by itself only when it needs no text control.
bool is_drawn_plain(const QLabel& label)
{
    constexpr Qt::TextInteractionFlags selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    return label.textFormat() == Qt::PlainText && !(label.textInteractionFlags() & selectable) &&
           label.focusPolicy() == Qt::NoFocus;
}

/// A label whose text doesn't wrap, drawn in one of those two ways. QLabel sizes an empty one by whether it ever had a
/// text, which it doesn't tell; nothing is laid out then anyway.
bool is_measured_here(const QLabel& label)
{
    if (label.wordWrap() || label.text().isEmpty() || label.buddy() != nullptr || !label.pixmap().isNull()) {
        return false;
    }
    return label.textFormat() == Qt::RichText || is_drawn_plain(label);
}

/// The size of rich text in a document set up as QLabel sets up its own.
QSize rich_text_size(const QString& html, const QFont& font, Qt::Alignment alignment)
{
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(font);
    document.setHtml(html);
    QTextOption option = document.defaultTextOption();
    option.setAlignment(alignment);
    option.setWrapMode(QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(0);
    document.rootFrame()->setFrameFormat(frame);
    const QSizeF size = document.size();
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

} // namespace

QSize Label::sizeHint() const
{
    if (!is_measured_here(*this)) {
        return QLabel::sizeHint();
    }
    ensurePolished();
    _refresh();
    if (!_size.isValid()) {
        _size = _unwrapped_size();
    }
    return _size;
}

QSize Label::minimumSizeHint() const
{
    // Unwrapped, QLabel's three measurements agree.
    return wordWrap() ? QLabel::minimumSizeHint() : sizeHint();
}

int Label::heightForWidth(int width) const
{
    if (!wordWrap()) {
        return QLabel::heightForWidth(width);
    }
    _refresh();
    if (const auto known = _heights.constFind(width); known != _heights.cend()) {
        return *known;
    }
    // A window dragged wider and narrower for months would otherwise leave a height for every width it passed.
    constexpr qsizetype widths_kept = 64;
    if (_heights.size() == widths_kept) {
        _heights.clear();
    }
    return *_heights.insert(width, QLabel::heightForWidth(width));
}

Label::Look Label::_look() const
{
    return {.text = text(),
            .format = textFormat(),
            .wraps = wordWrap(),
            .font = font(),
            .margins = contentsMargins(),
            .alignment = alignment(),
            .margin = margin(),
            .indent = indent(),
            .frame_width = frameWidth(),
            .minimum = minimumSize()};
}

void Label::_refresh() const
{
    if (Look look = _look(); !(look == _measured)) {
        _measured = std::move(look);
        _size = {};
        _heights.clear();
    }
}

QSize Label::_unwrapped_size() const
{
    const QFontMetrics metrics = fontMetrics();
    const bool rich = textFormat() == Qt::RichText;
    const Qt::LayoutDirection direction = !rich && text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment alignment = QStyle::visualAlignment(direction, this->alignment());
    int horizontal = 2 * margin();
    int vertical = horizontal;
    int indent = this->indent();
    if (indent < 0 && frameWidth() != 0) {
        indent = metrics.horizontalAdvance(u'x') - 2 * margin();
    }
    if (indent > 0) {
        horizontal += (alignment & (Qt::AlignLeft | Qt::AlignRight)) ? indent : 0;
        vertical += (alignment & (Qt::AlignTop | Qt::AlignBottom)) ? indent : 0;
    }
    const QMargins margins = contentsMargins();
    const QSize extra(horizontal + margins.left() + margins.right(), vertical + margins.top() + margins.bottom());

    QSize text_size;
    if (rich) {
        text_size = rich_text_size(text(), font(), this->alignment());
    } else {
        // As QLabel does: tabs expanded, and no centring, whose halving would round.
        const int flags = (alignment & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
        constexpr int room = 2000;
        text_size = metrics.boundingRect(0, 0, room - extra.width(), room, flags, text()).size();
    }
    return (text_size + extra).expandedTo(minimumSize());
}

} // namespace vantrel
