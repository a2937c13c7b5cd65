#pragma once

#include "core/translator.h"

namespace vantrel::test {

/// The program's real texts. Asking for a key that the files lack fails the running test.
class TestTranslator : public Translator {
public:
    explicit TestTranslator(Language language = Language::english);
};

/// Gives any other translator the same strictness.
void fail_on_missing_keys(const Translator& translator);

} // namespace vantrel::test
