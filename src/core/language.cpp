/*
 * Maps languages to their codes and back; parsing compares against the codes of `LANGUAGES`, so
 * both directions share one spelling.
 */
#include "core/language.h"

namespace vantrel {

QString language_code(Language language)
{
    return language == Language::chinese ? QStringLiteral("zh_CN") : QStringLiteral("en_US");
}

std::optional<Language> parse_language(const QString& code)
{
    for (const Language language : LANGUAGES) {
        // Case and form must match exactly: "en" or "en_us" gives nothing.
        if (language_code(language) == code) {
            return language;
        }
    }
    return std::nullopt;
}

} // namespace vantrel
