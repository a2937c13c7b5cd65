#pragma once

#include "core/translator.h"

class QWidget;

namespace vantrel {

enum class Policy { about, terms, privacy };

/// The "policy" folder beside the program, or else beside the path that it was started by.
QString get_policy_dir();

/// Shows the Markdown text in the current language until the user closes it. A missing file is named in its place; one
/// that can't be read only prints a line.
void show_policy_dialog(QWidget* parent, const Translator& translator, Policy policy,
                        const QString& folder = get_policy_dir());

} // namespace vantrel
