#pragma once

#include "core/translator.h"

namespace vantrel {

/// The live log's text for a message of the scheduler: an event message, a translation key, or text with keys in
/// full-width parentheses, such as a port list. Anything else, certificate notes too, comes back as it is.
QString translate_message(const Translator& translator, const QString& message, const QString& monitor_name);

} // namespace vantrel
