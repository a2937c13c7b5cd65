#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMargins>

namespace vantrel {

/// A QLabel that lays its text out once for what it shows. QLabel works out its size hints from three layouts of the
/// text (six for rich text) and the height for a width anew on every call, and a layout pass asks many times; a
/// colour emoji is decoded again for each layout. This one measures a label that doesn't wrap once for its text,
/// font and margins, and a wrapped one once for each width it is given. The sizes are QLabel's own.
class Label : public QLabel {
public:
    explicit Label(QWidget* parent = nullptr) : QLabel(parent) {}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    /// What a measurement depends on.
    struct Look {
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        bool wraps = false;
        QFont font;
        QMargins margins;
        Qt::Alignment alignment;
        int margin = 0;
        int indent = 0;
        int frame_width = 0;
        QSize minimum;

        friend bool operator==(const Look&, const Look&) = default;
    };

    Look _look() const;
    /// QLabel's size for a text that is laid out on one line, or on the lines it breaks itself.
    QSize _unwrapped_size() const;
    /// Forgets the sizes when the look has changed.
    void _refresh() const;

    mutable Look _measured;
    mutable QSize _size;
    mutable QHash<int, int> _heights;
};

} // namespace vantrel
