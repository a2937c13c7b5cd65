#pragma once

#include <QString>

#include <concepts>
#include <utility>
#include <vector>

namespace vantrel {

/// The value of one `{name}` in a template.
struct Placeholder {
    Placeholder(QString placeholder_name, QString text) : name(std::move(placeholder_name)), value(std::move(text)) {}
    Placeholder(QString placeholder_name, std::integral auto number)
        : name(std::move(placeholder_name)), value(QString::number(number))
    {
    }

    QString name;
    QString value;
};

using Placeholders = std::vector<Placeholder>;

/// Replaces each `{name}` in one pass, so a value that itself holds braces stays as it is. `{{` and `}}` stand for a
/// brace. A template with a stray brace, or with a name that has no value, is returned as it is.
QString fill_placeholders(const QString& text, const Placeholders& values);

} // namespace vantrel
