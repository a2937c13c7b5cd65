#include "ui/common/share_button.h"

#include "ui/common/controls.h"

namespace vantrel {

QToolButton* share_button(const Translator& translator)
{
    auto* button = new QToolButton;
    button->setObjectName("share_btn");
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(theme::sheet(R"(
        QToolButton {
            background-color: transparent; color: $FOREGROUND; border: 1px solid $DIVIDER; border-radius: 4px;
            font-size: 13px; padding: 4px 10px;
        }
        QToolButton:hover { background-color: $TILE; border-color: $ACCENT; color: $ACCENT; }
        QToolButton:pressed { background-color: $ACCENT; color: $WINDOW; }
    )"));
    bind_text(button, &QToolButton::setText, {translator, "share_export", "📤 "});
    set_tool_tip(button, {translator, "share_result"});
    return button;
}

} // namespace vantrel
