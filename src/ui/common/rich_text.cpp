#include "ui/common/rich_text.h"

namespace vantrel {

RichText::RichText(const QString& text, const theme::TextStyle& style)
    : _html(QStringLiteral("<span style=\"white-space: pre-wrap;%1\">%2</span>")
                .arg(theme::text(style), text.toHtmlEscaped().replace(u'\n', "<br>"))),
      _plain(text)
{
}

RichText RichText::link(const QString& text, const QString& address, const QColor& color)
{
    RichText anchor(text, {.color = color});
    anchor._html = QStringLiteral("<a href=\"%1\" style=\"text-decoration: none;\">%2</a>")
                       .arg(address.toHtmlEscaped(), anchor._html);
    return anchor;
}

RichText RichText::join(const QList<RichText>& pieces, const QString& separator)
{
    RichText joined;
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        joined += index == 0 ? pieces[index] : RichText(separator) + pieces[index];
    }
    return joined;
}

RichText& RichText::operator+=(const RichText& other)
{
    _html += other._html;
    _plain += other._plain;
    return *this;
}

} // namespace vantrel
