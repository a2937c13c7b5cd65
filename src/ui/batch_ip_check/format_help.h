#pragma once

#include "core/translator.h"

class QPushButton;

namespace vantrel {

/// The round "?" that opens a dialog on how to write the address list.
QPushButton* format_help_button(const Translator& translator);

} // namespace vantrel
