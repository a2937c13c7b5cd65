#pragma once

#include "core/language.h"
#include "core/placeholders.h"
#include "core/translation_file.h"

#include <QObject>

#include <atomic>
#include <optional>

namespace vantrel {

/// Looks texts up in the current language. The tables never change and the language is atomic, so any thread may ask.
class Translator : public QObject {
    Q_OBJECT

public:
    Translator(Translations translations, Language language, QObject* parent = nullptr);

    Language current_language() const { return _language; }
    /// Announces even the language that is active already, which refreshes every screen.
    void set_language(Language language);

    /// The text of a key that the files must hold. Without it, the key itself; never the other language's text.
    QString text(const QString& key) const;
    QString text(const QString& key, const Placeholders& values) const;
    /// The same in a given language, for a message that must not change language halfway.
    QString text(Language language, const QString& key, const Placeholders& values = {}) const;

    /// For data that may or may not be a key, such as a stored status or message.
    std::optional<QString> find(const QString& key) const;
    std::optional<QString> find(Language language, const QString& key) const;

signals:
    void language_changed();
    /// `text` was asked for a key that the language lacks. Emitted on the thread that asked.
    void key_missing(const QString& key) const;

private:
    const Translations _translations;
    std::atomic<Language> _language;
};

} // namespace vantrel
