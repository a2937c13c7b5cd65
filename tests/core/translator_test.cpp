/*
 * Covers the path from a YAML file to a finished sentence: loading a table for a language, looking
 * up a key in the current one, and filling the placeholders.
 */
#include "core/error.h"
#include "core/translator.h"
#include "support/support.h"

#include <QSignalSpy>

namespace vantrel::test {
namespace {

Translations load_chinese(const QByteArray& content)
{
    const QString folder = make_temporary_folder();
    write_file(folder + "/zh_CN.yml", content);
    return load_translations(folder);
}

TEST(Translator, FallsBackToTheKeyAndNeverToTheOtherLanguage)
{
    // Chinese has no table here, so the key itself comes back.
    Translator translator({{Language::english, {{"hello", "Hello {name}"}}}}, Language::chinese);
    const QSignalSpy changes(&translator, &Translator::language_changed);
    EXPECT_EQ(translator.text("hello"), "hello");

    // The second call changes nothing but still emits the signal, hence the count of 2 below.
    translator.set_language(Language::english);
    translator.set_language(Language::english);
    EXPECT_EQ(translator.text("hello", {{"name", "Ada"}}), "Hello Ada");
    // find gives nothing where text would return the key.
    EXPECT_EQ(translator.find("Hello"), std::nullopt);
    EXPECT_EQ(changes.count(), 2);
}

TEST(Placeholders, AreFilledInOnePassOrNotAtAll)
{
    const Placeholders values{{"issuer", "{date} %1"}, {"date", "today"}, {"days", 3}};
    // Filled-in text is not scanned again, so {date} from the issuer stays. Doubled braces give
    // one, which makes {{{days}}} into {3}. One unknown name or unpaired brace leaves the whole
    // text untouched.
    const std::pair<QString, QString> cases[] = {
        {"{issuer} until {date}, {days} days", "{date} %1 until today, 3 days"},
        {"{{{days}}}", "{3}"},
        {"{days} of {total}", "{days} of {total}"},
        {"{days} {", "{days} {"},
        {"} {days}", "} {days}"},
    };
    for (const auto& [text, filled] : cases) {
        EXPECT_EQ(fill_placeholders(text, values), filled);
    }
}

TEST(TranslationFile, ReadsEveryScalarAsText)
{
    // The byte order mark is skipped, and yes, no and 010 do not become booleans or a number; the
    // \n inside quotes is still an escape.
    const Translations translations = load_chinese("\xEF\xBB\xBFyes: no\ncount: 010\n正常: \"a\\nb\"\n");
    EXPECT_EQ(translations.at(Language::chinese),
              (TranslationTable{{"yes", "no"}, {"count", "010"}, {"正常", "a\nb"}}));
    EXPECT_FALSE(translations.contains(Language::english));
    // A file with just a comment gives an empty table, not a missing language.
    EXPECT_TRUE(load_chinese("# nothing yet\n").at(Language::chinese).isEmpty());
}

TEST(TranslationFile, ThatCannotBeUsedIsNamedInTheError)
{
    // In order: a list, invalid UTF-8, broken syntax, a tag on a value, a tag on the whole map, a
    // nested map and a second document.
    for (const char* content : {"- a list\n", "key: \xff\xfe\n", "key: [open\n", "key: !object x\n", "!object {a: b}\n",
                                "key: {a: b}\n", "a: b\n---\nc: d\n"}) {
        EXPECT_THAT([&] { load_chinese(content); }, testing::ThrowsMessage<Error>(testing::HasSubstr("zh_CN.yml")))
            << content;
    }
}

} // namespace
} // namespace vantrel::test
