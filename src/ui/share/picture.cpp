#include "ui/share/picture.h"

#include "core/console.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <memory>

namespace vantrel {
namespace {

constexpr int MARGIN = 20;

QFont font_of(const theme::TextStyle& style)
{
    QFont font;
    font.setPixelSize(style.size);
    font.setBold(style.bold);
    return font;
}

int width_of(const Picture& picture)
{
    int width = picture.min_width;
    for (const Picture::Row& row : picture.rows) {
        if (const auto* text = std::get_if<Picture::Text>(&row); text != nullptr && width < picture.max_width) {
            const double advance = QFontMetricsF(font_of(text->style)).horizontalAdvance(text->text);
            width = std::max(width, qCeil(advance) + 2 * MARGIN);
        }
    }
    return std::min(width, picture.max_width);
}

/// A row that has been measured, and can then be painted.
class PlacedRow {
public:
    PlacedRow(const Picture::Row& row, const QRect& area) : _row(&row), _area(area)
    {
        _area.setHeight(std::visit([this](const auto& content) { return this->_measure(content); }, row));
    }

    int height() const { return _area.height(); }

    void paint(QPainter& painter) const
    {
        if (const auto* text = std::get_if<Picture::Text>(_row)) {
            painter.setPen(text->style.color.value_or(theme::FOREGROUND));
            _lines->draw(&painter, _area.topLeft() + QPoint(0, (height() - _text_height) / 2));
        } else if (const auto* rule = std::get_if<Picture::Rule>(_row)) {
            painter.fillRect(_area.adjusted(0, rule->margin, 0, -rule->margin), rule->color);
        }
    }

private:
    static int _measure(const Picture::Gap& gap) { return gap.height; }
    static int _measure(const Picture::Rule& rule) { return rule.thickness + 2 * rule.margin; }

    int _measure(const Picture::Text& text)
    {
        const QFont font = font_of(text.style);
        // "Anywhere", because a URL is one long word.
        const auto mode = text.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap;
        _lay_out(text.text, font, mode);
        if (!text.wraps && _lines->lineAt(0).horizontalAdvance() > _area.width()) {
            _lay_out(QFontMetricsF(font).elidedText(text.text, Qt::ElideRight, _area.width()), font, mode);
        }
        return std::max(_text_height, text.min_height);
    }

    void _lay_out(const QString& text, const QFont& font, QTextOption::WrapMode mode)
    {
        QTextOption option;
        option.setWrapMode(mode);
        _lines = std::make_unique<QTextLayout>(text, font);
        _lines->setTextOption(option);
        _lines->setCacheEnabled(true);
        _text_height = 0;
        _lines->beginLayout();
        for (QTextLine line = _lines->createLine(); line.isValid(); line = _lines->createLine()) {
            line.setLineWidth(_area.width());
            line.setPosition(QPoint(0, _text_height));
            _text_height += qCeil(line.height());
        }
        _lines->endLayout();
    }

    const Picture::Row* _row;
    QRect _area;
    std::unique_ptr<QTextLayout> _lines;
    int _text_height = 0;
};

} // namespace

double screen_pixel_ratio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 2;
}

QPixmap render_picture(const Picture& picture, double pixel_ratio)
{
    const int width = width_of(picture);
    std::vector<PlacedRow> rows;
    rows.reserve(picture.rows.size());
    int top = MARGIN;
    for (const Picture::Row& row : picture.rows) {
        top += rows.emplace_back(row, QRect(MARGIN, top, width - 2 * MARGIN, 0)).height() + picture.spacing;
    }
    const int height = std::max(top - picture.spacing + MARGIN, picture.min_height);

    const QSize size = QSize(width, height) * pixel_ratio;
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        console::line(QStringLiteral("渲染图片失败: no memory for %1x%2 pixels").arg(size.width()).arg(size.height()));
        return {};
    }
    image.setDevicePixelRatio(pixel_ratio);
    image.fill(theme::WINDOW);
    QPainter painter(&image);
    for (const PlacedRow& row : rows) {
        row.paint(painter);
    }
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace vantrel
