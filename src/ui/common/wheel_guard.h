#pragma once

class QAbstractSpinBox;
class QComboBox;

namespace vantrel {

// The widget leaves the mouse wheel to the scroll area around it, instead of changing its value.
void disable_combo_wheel_event(QComboBox* combo);
void disable_spinbox_wheel_event(QAbstractSpinBox* spinbox);

} // namespace vantrel
