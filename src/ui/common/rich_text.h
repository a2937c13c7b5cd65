#pragma once

#include "ui/common/theme.h"

#include <QList>
#include <QString>

namespace vantrel {

/// Markup that is safe by construction: text can enter it only escaped.
class RichText {
public:
    RichText() = default;
    /// Shown literally, line breaks included.
    explicit RichText(const QString& text, const theme::TextStyle& style = {});

    static RichText link(const QString& text, const QString& address, const QColor& color);
    static RichText join(const QList<RichText>& pieces, const QString& separator);

    RichText& operator+=(const RichText& other);
    friend RichText operator+(RichText left, const RichText& right) { return left += right; }

    const QString& html() const { return _html; }
    /// The same words without markup.
    const QString& plain() const { return _plain; }

private:
    QString _html;
    QString _plain;
};

} // namespace vantrel
