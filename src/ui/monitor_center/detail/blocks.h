#pragma once

#include "ui/common/controls.h"

#include <QFrame>

// What the blocks of the detail view have in common.
namespace vantrel {

inline constexpr int BLOCK_MARGIN = 15;

/// Gives the block its rounded background, without reaching the widgets inside it.
inline void style_as_block(QFrame* block, const QString& object_name)
{
    block->setObjectName(object_name);
    block->setStyleSheet(theme::sheet("#%1 { background-color: $BLOCK; border-radius: 8px; }").arg(object_name));
}

inline QLabel* block_title(const Translated& title)
{
    return plain_label(title, theme::heading(theme::FOREGROUND));
}

/// A label whose text is set later.
inline QLabel* value_label(const QString& object_name, const theme::TextStyle& style)
{
    QLabel* label = plain_label(QString(), theme::text(style));
    label->setObjectName(object_name);
    return label;
}

} // namespace vantrel
