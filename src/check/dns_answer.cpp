/*
 * Turns a raw DNS answer into one line of text for each record of the wanted type. The type is
 * looked up first, then the message is split into records, and aliases are followed from the name
 * in the question to the records that answer it. The type's field readers then run over each
 * record's data. Each reader takes its bytes where the one before it stopped, so their order in
 * the table must be the order in the message.
 */
#include "check/dns_answer.h"

#include "check/dns_reader.h"
#include "core/error.h"

#include <ares.h>

#include <algorithm>
#include <array>
#include <vector>

namespace vantrel {
namespace {

constexpr quint32 CLASS_INTERNET = 1;
constexpr quint32 TYPE_CNAME = 5;
// Ends a circle of aliases, which would otherwise be followed forever. Sixteen are allowed; a
// seventeenth throws.
constexpr int MAX_ALIASES = 16;

/// Reads one field of a record and returns it as text.
using Field = QByteArray (*)(DnsReader&);
using Fields = std::vector<Field>;

// The width is a template argument, so that each instance has the plain signature of `Field` and
// fits into the table.
template <int Size>
QByteArray number(DnsReader& data)
{
    return QByteArray::number(data.number(Size));
}

template <int Family, int Size>
QByteArray address(DnsReader& data)
{
    // Large enough for the longest IPv6 text, 45 characters and the closing null.
    std::array<char, 64> text{};
    ares_inet_ntop(Family, data.bytes(Size).data(), text.data(), text.size());
    return text.data();
}

QByteArray name(DnsReader& data)
{
    return data.name();
}

QByteArray in_quotes(QByteArrayView bytes)
{
    return '"' + zone_escaped(bytes, R"("\)") + '"';
}

QByteArray word(DnsReader& data)
{
    return zone_escaped(data.string(), R"("\)");
}

QByteArray string(DnsReader& data)
{
    return in_quotes(data.string());
}

QByteArray utf8_string(DnsReader& data)
{
    const QByteArrayView bytes = data.string();
    if (!bytes.isValidUtf8()) {
        // Decoding the finished line would silently replace invalid bytes, so they are refused
        // here.
        throw Error("A TXT record is not valid UTF-8");
    }
    return bytes.toByteArray();
}

// Reads items until the data ends, so `Item` must take at least one byte each time or the loop
// won't end. Empty data gives an empty text.
template <Field Item>
QByteArray repeated(DnsReader& data)
{
    QByteArrayList items;
    while (!data.at_end()) {
        items << Item(data);
    }
    return items.join(' ');
}

QByteArray rest_in_quotes(DnsReader& data)
{
    // Takes all that is left, so it can only be a type's last field. The same holds for the hex
    // and Base64 forms.
    return in_quotes(data.rest());
}

QByteArray rest_as_hex(DnsReader& data)
{
    return data.rest().toByteArray().toHex();
}

QByteArray rest_as_base64(DnsReader& data)
{
    return data.rest().toByteArray().toBase64();
}

// The zone-file form that holds for any type (RFC 3597).
QByteArray generic(DnsReader& data)
{
    const QByteArray hex = rest_as_hex(data);
    // Two hex digits make one byte: the bytes 0A 00 give `\# 2 0a00`. Empty data gives `\# 0`,
    // where trimming removes the last space.
    return ("\\# " + QByteArray::number(hex.size() / 2) + ' ' + hex).trimmed();
}

struct RecordType {
    QString name;
    quint32 code = 0;
    // The default lets a type that has only a number still be rendered.
    Fields fields{generic};
};

const std::vector<RecordType>& record_types()
{
    static const std::vector<RecordType> types{
        {"A", 1, {address<AF_INET, 4>}},
        {"NS", 2, {name}},
        {"CNAME", TYPE_CNAME, {name}},
        {"SOA", 6, {name, name, number<4>, number<4>, number<4>, number<4>, number<4>}},
        {"PTR", 12, {name}},
        {"HINFO", 13, {string, string}},
        {"MX", 15, {number<2>, name}},
        {"TXT", 16, {repeated<string>}},
        {"AAAA", 28, {address<AF_INET6, 16>}},
        {"SRV", 33, {number<2>, number<2>, number<2>, name}},
        {"NAPTR", 35, {number<2>, number<2>, string, string, string, name}},
        {"DNAME", 39, {name}},
        {"DS", 43, {number<2>, number<1>, number<1>, rest_as_hex}},
        {"SSHFP", 44, {number<1>, number<1>, rest_as_hex}},
        {"DNSKEY", 48, {number<2>, number<1>, number<1>, rest_as_base64}},
        {"TLSA", 52, {number<1>, number<1>, number<1>, rest_as_hex}},
        {"SPF", 99, {repeated<string>}},
        {"CAA", 257, {number<1>, word, rest_in_quotes}},
    };
    return types;
}

RecordType find_type(const QString& record_type)
{
    const QString wanted = record_type.toUpper();
    // TYPE28 finds the entry of AAAA, while TYPE65 has no entry and gets the generic form. Text
    // that is no number, or one above 65535, gives 0, which matches no entry and ends in the
    // error.
    const quint32 code = wanted.startsWith("TYPE") ? wanted.sliced(4).toUShort() : 0;
    const auto known = std::ranges::find_if(
        record_types(), [&](const RecordType& type) { return type.name == wanted || type.code == code; });
    if (known == record_types().end()) {
        return code != 0 ? RecordType{wanted, code} : throw Error("Unknown record type: " + record_type);
    }

    // A copy, so that the changes below don't reach the shared table.
    RecordType type = *known;
    // Compares the spelling as given, not the upper-case one: "SOA" gives just the two names,
    // while "soa" or "TYPE6" gives all seven fields. Likewise, only "TXT" gives its strings
    // without quotes.
    if (record_type == "SOA") {
        type.fields = {name, name};
    } else if (record_type == "TXT") {
        type.fields = {repeated<utf8_string>};
    }
    return type;
}

struct Record {
    /// In lower case.
    QByteArray owner;
    quint32 type;
    // Kept as a part of the message, because a DNS name in it may point back to earlier bytes,
    // which a copy of the data alone would lack.
    DnsReader data;
};

struct Answer {
    /// In lower case.
    QByteArray question;
    std::vector<Record> records;
};

// Follows the fixed layout of a message: a header of 4 + 2 + 2 + 4 = 12 bytes, the questions, then
// the answers. Even fields that aren't used must be read, to reach the next one.
Answer read_answer(DnsReader message)
{
    message.bytes(4); // identifier and flags
    const quint32 question_count = message.number(2);
    const quint32 record_count = message.number(2);
    message.bytes(4); // the counts of the other two sections

    Answer answer;
    for (quint32 index = 0; index < question_count; ++index) {
        // In lower case because DNS names are compared without regard to case. With several
        // questions the last one counts.
        answer.question = message.name().toLower();
        message.bytes(4); // type and class
    }
    for (quint32 index = 0; index < record_count; ++index) {
        const QByteArray owner = message.name().toLower();
        const quint32 type = message.number(2);
        const quint32 record_class = message.number(2);
        message.bytes(4); // time to live
        // Cutting out the data by its stated length also moves `message` to the next record,
        // whatever the type or class.
        const DnsReader data = message.section(message.number(2));
        if (record_class == CLASS_INTERNET) {
            answer.records.push_back({owner, type, data});
        }
    }
    return answer;
}

std::vector<DnsReader> data_of(const Answer& answer, const QByteArray& owner, quint32 type)
{
    std::vector<DnsReader> found;
    for (const Record& record : answer.records) {
        if (record.type == type && record.owner == owner) {
            // Hands out a copy of the reader, so reading from it leaves the answer's own reader at
            // the start.
            found.push_back(record.data);
        }
    }
    return found;
}

std::vector<DnsReader> follow_aliases(const Answer& answer, quint32 type)
{
    QByteArray owner = answer.question;
    for (int count = 0; count <= MAX_ALIASES; ++count) {
        std::vector<DnsReader> found = data_of(answer, owner, type);
        std::vector<DnsReader> aliases = data_of(answer, owner, TYPE_CNAME);
        // Records of the wanted type win over an alias, so a query for CNAME returns the alias
        // itself. A name with neither gives an empty list, not an error.
        if (!found.empty() || aliases.empty()) {
            return found;
        }
        // With www as an alias of host, the next round looks for the records that host owns.
        owner = aliases.front().name().toLower();
    }
    throw Error("The chain of aliases is too long");
}

} // namespace

// A number is accepted as well: TYPE65 gives 65. An unknown name throws.
int dns_type_code(const QString& record_type)
{
    return static_cast<int>(find_type(record_type).code);
}

QStringList render_dns_answer(QByteArrayView message, const QString& record_type)
{
    const RecordType type = find_type(record_type);
    QStringList records;
    // `data` is this record's own reader, and each field moves it on. An MX record gives its
    // preference, a space and then the host name.
    for (DnsReader data : follow_aliases(read_answer(DnsReader(message)), type.code)) {
        QByteArrayList texts;
        for (const Field field : type.fields) {
            texts << field(data);
        }
        records << QString::fromUtf8(QByteArrayView(texts.join(' ')));
    }
    return records;
}

} // namespace vantrel
