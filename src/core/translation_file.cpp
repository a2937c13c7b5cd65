/*
 * Turns each language's YAML file into a hash from key to text, with libyaml as the parser.
 * load_translations picks the files, read_file runs the parser over the bytes of one, and
 * read_table checks a parsed document and copies its entries out. What can't be used ends in
 * refuse, whose Error passes the scope guards, so the parser and a loaded document are freed on
 * that path too.
 */
#include "core/translation_file.h"

#include "core/error.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <yaml.h>

namespace vantrel {
namespace {

[[noreturn]] void refuse(const QString& path, const QString& reason)
{
    // Both values go in with one call, so a "%2" within the path is not taken for the place of the
    // reason.
    throw Error(QStringLiteral("Can't read the translation file %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

QString scalar_text(const yaml_node_t& node)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(node.data.scalar.value),
                             static_cast<qsizetype>(node.data.scalar.length));
}

QString tag_of(const yaml_node_t& node)
{
    return reinterpret_cast<const char*>(node.tag);
}

bool is_plain_scalar(const yaml_node_t& node)
{
    // The tag only admits the entry. The text is kept as written, so 010 stays "010" and does not
    // become a number.
    static const QStringList plain_tags{YAML_STR_TAG, YAML_INT_TAG, YAML_FLOAT_TAG, YAML_BOOL_TAG, YAML_NULL_TAG};
    return node.type == YAML_SCALAR_NODE && plain_tags.contains(tag_of(node));
}

TranslationTable read_table(yaml_document_t& document, const QString& path)
{
    const yaml_node_t* root = yaml_document_get_root_node(&document);
    // An empty stream has no root, and a document without content has an empty scalar as its root.
    // Both give an empty table, not an error.
    if (root == nullptr || (root->type == YAML_SCALAR_NODE && root->data.scalar.length == 0)) {
        return {};
    }
    if (root->type != YAML_MAPPING_NODE || tag_of(*root) != YAML_MAP_TAG) {
        refuse(path, "it is no mapping from key to text");
    }

    TranslationTable table;
    for (const auto* pair = root->data.mapping.pairs.start; pair != root->data.mapping.pairs.top; ++pair) {
        const yaml_node_t& key = *yaml_document_get_node(&document, pair->key);
        const yaml_node_t& value = *yaml_document_get_node(&document, pair->value);
        if (!is_plain_scalar(key) || !is_plain_scalar(value)) {
            refuse(path, QStringLiteral("the entry in line %1 is no plain text").arg(key.start_mark.line + 1));
        }
        // A key that occurs twice keeps its last text.
        table.insert(scalar_text(key), scalar_text(value));
    }
    return table;
}

TranslationTable read_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(path, file.errorString());
    }
    QByteArray bytes = file.readAll();
    // Told the encoding, the parser no longer skips the byte-order mark that Windows editors write.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }

    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    const auto free_parser = qScopeGuard([&] { yaml_parser_delete(&parser); });
    yaml_parser_set_encoding(&parser, YAML_UTF8_ENCODING);
    // The parser keeps a pointer into `bytes` and makes no copy, so `bytes` must stay unchanged
    // until the last load.
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());

    const auto next_table = [&] {
        yaml_document_t document;
        if (yaml_parser_load(&parser, &document) == 0) {
            refuse(path, QStringLiteral("%1 (line %2)").arg(parser.problem).arg(parser.problem_mark.line + 1));
        }
        const auto free_document = qScopeGuard([&] { yaml_document_delete(&document); });
        return read_table(document, path);
    };
    const TranslationTable table = next_table();
    // Past the end of the stream a load still succeeds, with a document that has no root, so a
    // file with a single document gives an empty table here.
    if (!next_table().isEmpty()) {
        refuse(path, "it holds more than one document");
    }
    return table;
}

} // namespace

Translations load_translations(const QString& folder)
{
    Translations translations;
    for (const Language language : LANGUAGES) {
        const QString path = QDir(folder).filePath(language_code(language) + ".yml");
        if (QFile::exists(path)) {
            translations[language] = read_file(path);
        }
    }
    return translations;
}

} // namespace vantrel
