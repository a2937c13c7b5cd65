// Feeds every input to the readers of outside data: as a DNS message, and as a stored status text.

#include "check/dns_answer.h"
#include "core/error.h"
#include "core/status_text.h"
#include "core/translator.h"

#include <algorithm>
#include <cstdlib>

namespace vantrel {
namespace {

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

bool is_printable_ascii(const QString& text)
{
    return std::ranges::all_of(text, [](QChar unit) { return unit >= u' ' && unit <= u'~'; });
}

void read_as_dns_message(QByteArrayView message)
{
    if (message.size() < 2) {
        return;
    }
    // The identifier, which the reader skips, picks the type.
    const int code = (message[0] & 1) << 8 | static_cast<quint8>(message[1]);
    for (const QString& type : QStringList{"TYPE" + QString::number(code), "SOA", "TXT"}) {
        try {
            const QStringList records = render_dns_answer(message, type);
            require(type == "TXT" || std::ranges::all_of(records, is_printable_ascii));
        } catch (const Error&) { // NOLINT(bugprone-empty-catch): refusing a message is a sound outcome
        }
    }
}

void read_as_status_text(const QString& text)
{
    static const Translator translator({}, Language::english);

    parse_port_status(text);
    translate_result({text, text, text, text}, {});
    const UrlStatus status = parse_url_status(text);
    url_status_text(status, translator);
    if (status.certificate) {
        certificate_text(*status.certificate, translator);
    }

    // Whatever a server puts into an issuer or an error text comes back whole, and never changes the verdict.
    const CertificateNote note{.days = 1, .date = "2030-01-01", .issuer = text};
    require(parse_url_status(with_detail(STATUS_ACCESSIBLE, format_certificate_note(note))).certificate == note);
    const UrlStatus failure = parse_url_status(with_detail(STATUS_INACCESSIBLE, "error: " + text));
    require(failure.outcome == UrlOutcome::inaccessible && failure.detail == "error: " + text && !failure.certificate);
}

} // namespace
} // namespace vantrel

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    vantrel::read_as_dns_message(bytes);
    vantrel::read_as_status_text(QString::fromUtf8(bytes));
    return 0;
}
