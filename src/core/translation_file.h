#pragma once

#include "core/language.h"

#include <QHash>
#include <QString>

#include <map>

namespace vantrel {

/// One language's texts by key.
using TranslationTable = QHash<QString, QString>;
using Translations = std::map<Language, TranslationTable>;

/// Reads "zh_CN.yml" and "en_US.yml" in the folder. A missing file leaves its language without a table; a file that
/// is there and can't be used throws an Error that names it.
Translations load_translations(const QString& folder);

} // namespace vantrel
