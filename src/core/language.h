#pragma once

#include <QString>

#include <array>
#include <optional>

namespace vantrel {

enum class Language { chinese, english };

inline constexpr std::array LANGUAGES{Language::chinese, Language::english};

/// "zh_CN" or "en_US": the name of the translation file and the stored form.
QString language_code(Language language);
std::optional<Language> parse_language(const QString& code);

} // namespace vantrel
