/*
 * Loads the texts from the source tree's i18n folder and turns each missing-key signal of a
 * translator into a failure of the running test.
 */
#include "support/test_translator.h"

#include "support/support.h"

namespace vantrel::test {

TestTranslator::TestTranslator(Language language) : Translator(load_translations(source_path("i18n")), language)
{
    fail_on_missing_keys(*this);
}

void fail_on_missing_keys(const Translator& translator)
{
    QObject::connect(&translator, &Translator::key_missing, [](const QString& key) {
        ADD_FAILURE() << "The translation files lack the key " << key.toStdString();
    });
}

} // namespace vantrel::test
