#pragma once

#include "core/translator.h"

class QWidget;

namespace vantrel {

/// Fetches the version file, which blocks the window, and tells the user of a newer version, of none, or of a failure.
void check_for_updates(QWidget* parent, const Translator& translator, const QString& version_file_url);

} // namespace vantrel
