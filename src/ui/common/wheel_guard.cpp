#include "ui/common/wheel_guard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>

namespace vantrel {
namespace {

class WheelGuard final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel) {
            return false;
        }
        // Filtered but not accepted: the widget never sees it, and Qt offers it to the parents.
        event->ignore();
        return true;
    }
};

void guard(QWidget* widget)
{
    widget->installEventFilter(new WheelGuard(widget));
    widget->setFocusPolicy(Qt::StrongFocus);
}

} // namespace

void disable_combo_wheel_event(QComboBox* combo)
{
    guard(combo);
}

void disable_spinbox_wheel_event(QAbstractSpinBox* spinbox)
{
    guard(spinbox);
}

} // namespace vantrel
