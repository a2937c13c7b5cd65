#pragma once

#include "core/check_history.h"
#include "core/translator.h"

class QWidget;

namespace vantrel {

/// Shows the fields of a batch record exactly as they are stored, and returns when the dialog is closed.
void show_detail(const CheckHistoryRecord& record, const Translator& translator, QWidget* parent);

} // namespace vantrel
