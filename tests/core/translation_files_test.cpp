/*
 * Checks the translation files in the source tree against each other and against the code. The
 * first test compares keys and placeholders in both directions. The second scans the sources for
 * keys in calls and looks them up in English alone, which suffices as long as the first test
 * holds.
 */
#include "core/translation_file.h"
#include "support/support.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace vantrel::test {
namespace {

QStringList captures(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        found << match.captured(1);
    }
    // Sorting puts equal captures side by side, which the search for duplicates below relies on.
    found.sort();
    return found;
}

QStringList placeholders_of(const QString& text)
{
    QStringList names = captures(text, QRegularExpression(R"(\{(\w*)\})"));
    // A translation may repeat a placeholder, so just the set of names counts.
    names.removeDuplicates();
    return names;
}

TEST(TranslationFiles, HoldTheSameKeysAndPlaceholdersOnce)
{
    const Translations translations = load_translations(source_path("i18n"));
    for (const auto& [language, table] : translations) {
        const QString file = language_code(language) + ".yml";
        // Read from the raw text, as a loaded table holds each key once and would hide a repeated
        // one.
        const QStringList keys =
            captures(read_file(source_path("i18n/" + file)),
                     QRegularExpression(R"(^([^#\s][^:]*):)", QRegularExpression::MultilineOption));
        for (qsizetype index = 1; index < keys.size(); ++index) {
            EXPECT_NE(keys[index], keys[index - 1]) << "twice in " << file.toStdString();
        }

        const TranslationTable& other =
            translations.at(language == Language::chinese ? Language::english : Language::chinese);
        for (const auto& [key, text] : table.asKeyValueRange()) {
            EXPECT_TRUE(other.contains(key)) << key.toStdString() << " is only in " << file.toStdString();
            // A missing key falls back to this text, so it is reported once, by the check above.
            EXPECT_EQ(placeholders_of(text), placeholders_of(other.value(key, text))) << key.toStdString();
        }
    }
}

// Finds the keys that stand in a call; TestTranslator catches those that come from tables.
TEST(TranslationFiles, HoldEveryKeyThatTheCodeNames)
{
    const TranslationTable table = load_translations(source_path("i18n")).at(Language::english);
    // Matches a literal key in translator.text("key") or in a call that passes translator, "key".
    // A comma, bracket or brace must follow, so literals extended with + are left out.
    const QRegularExpression lookup(
        R"re((?:translator(?:\(\))?\.text\((?:\s*[\w:]+,)?|[({,]\s*_?translator,)\s*"([^" ]+)"\s*[,)}])re");
    for (QDirIterator files(source_path("src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        for (const QString& key : captures(read_file(path), lookup)) {
            EXPECT_TRUE(table.contains(key)) << key.toStdString() << " in " << path.toStdString();
        }
    }
}

} // namespace
} // namespace vantrel::test
