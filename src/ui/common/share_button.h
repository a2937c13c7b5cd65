#pragma once

#include "core/translator.h"

#include <QToolButton>

namespace vantrel {

/// The button above a check tab's results, named "share_btn".
QToolButton* share_button(const Translator& translator);

} // namespace vantrel
