/*
 * Fills the named placeholders of a template from left to right, and gives up on the whole
 * template at the first malformed part.
 */
#include "core/placeholders.h"

#include <algorithm>

namespace vantrel {

QString fill_placeholders(const QString& text, const Placeholders& values)
{
    QString filled;
    filled.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character != u'{' && character != u'}') {
            filled += character;
            continue;
        }
        // Doubled braces are tested before names, so "{{ip}}" becomes "{ip}" without a lookup.
        if (at + 1 < text.size() && text[at + 1] == character) {
            filled += text[++at];
            continue;
        }
        const qsizetype end = text.indexOf(u'}', at);
        // An unclosed "{" gives -1 and a lone "}" finds itself.
        if (end <= at) {
            return text;
        }
        const auto value = std::ranges::find(values, text.mid(at + 1, end - at - 1), &Placeholder::name);
        if (value == values.end()) {
            return text;
        }
        filled += value->value;
        at = end;
    }
    return filled;
}

} // namespace vantrel
