/*
 * Finds a text in two steps, first the table of the language, then the key in it. Each lookup ends
 * in the `find` that takes a language; `text` adds the fallback to the key, the key_missing signal
 * and the filling of placeholders.
 */
#include "core/translator.h"

namespace vantrel {

Translator::Translator(Translations translations, Language language, QObject* parent)
    : QObject(parent), _translations(std::move(translations)), _language(language)
{
}

void Translator::set_language(Language language)
{
    // Stored before the signal, so that a slot that asks for a text at once gets it in the new
    // language.
    _language = language;
    emit language_changed();
}

QString Translator::text(const QString& key) const
{
    return text(current_language(), key);
}

QString Translator::text(const QString& key, const Placeholders& values) const
{
    return text(current_language(), key, values);
}

QString Translator::text(Language language, const QString& key, const Placeholders& values) const
{
    const std::optional<QString> found = find(language, key);
    if (!found) {
        emit key_missing(key);
        return key;
    }
    // Without values the text goes out as stored, with its placeholders unfilled.
    return values.empty() ? *found : fill_placeholders(*found, values);
}

std::optional<QString> Translator::find(const QString& key) const
{
    return find(current_language(), key);
}

std::optional<QString> Translator::find(Language language, const QString& key) const
{
    const auto table = _translations.find(language);
    if (table == _translations.end()) {
        return std::nullopt;
    }
    const auto entry = table->second.constFind(key);
    return entry == table->second.cend() ? std::nullopt : std::optional(*entry);
}

} // namespace vantrel
