#include "net/address.h"

#include "platform/resolver.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace vantrel {
namespace {

struct Lookup {
    std::mutex mutex;
    std::condition_variable_any ended;
    bool done = false;
    std::optional<Ipv4Address> address;
};

// Control characters stay, for libcurl to refuse, and so do the escapes that are there already.
QString percent_encoded(const QString& text)
{
    QByteArray encoded;
    for (const char byte : text.toUtf8()) {
        const bool is_ascii = static_cast<unsigned char>(byte) < 0x80;
        encoded += is_ascii && byte != ' ' ? QByteArray(1, byte) : QByteArray(1, byte).toPercentEncoding();
    }
    return QString::fromLatin1(QByteArrayView(encoded));
}

} // namespace

std::optional<Ipv4Address> parse_ipv4(QStringView text)
{
    Ipv4Address address{};
    std::size_t count = 0;
    for (const QStringView octet : text.tokenize(u'.')) {
        const bool is_digits = std::ranges::all_of(octet, [](QChar unit) { return unit >= u'0' && unit <= u'9'; });
        if (count == address.size() || !is_digits || octet.isEmpty() || octet.size() > 3 || octet.toInt() > 255) {
            return std::nullopt;
        }
        address[count++] = static_cast<std::uint8_t>(octet.toInt());
    }
    return count == address.size() ? std::optional(address) : std::nullopt;
}

QString format_ipv4(Ipv4Address address)
{
    const auto [first, second, third, fourth] = address;
    return QString::asprintf("%d.%d.%d.%d", first, second, third, fourth);
}

QString decimal_host(const QString& host)
{
    const std::optional<Ipv4Address> address = parse_ipv4(host);
    return address ? format_ipv4(*address) : host;
}

std::string ascii_host(const QString& host)
{
    if (host.contains(QChar::Null)) {
        return {};
    }
    const bool is_ascii = std::ranges::all_of(host, [](QChar unit) { return unit.unicode() < 0x80; });
    return (is_ascii ? host.toLatin1() : QUrl::toAce(host)).toStdString();
}

QString ascii_url(const QString& url)
{
    static const QRegularExpression up_to_host(R"(^(\w+:/+(?:[^/?#]*@)?)([^/?#:]*))");
    const QRegularExpressionMatch match = up_to_host.match(url);
    if (!match.hasMatch()) {
        return url;
    }
    const QString host = QString::fromStdString(ascii_host(match.captured(2)));
    // Without its host, the path would be taken for one.
    return percent_encoded(match.captured(1)) + (host.isEmpty() ? match.captured(2) : decimal_host(host)) +
           percent_encoded(url.sliced(match.capturedEnd()));
}

QString with_scheme(const QString& url)
{
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*://");
    return url.contains(scheme) ? url : "http://" + url;
}

std::optional<Ipv4Address> resolve_ipv4(const QString& host, const std::stop_token& stop)
{
    if (const std::optional<Ipv4Address> written = parse_ipv4(host)) {
        return written;
    }
    const std::string name = ascii_host(host);
    // Windows answers an empty name with the machine's own address.
    if (name.empty() || stop.stop_requested()) {
        return std::nullopt;
    }

    const auto lookup = std::make_shared<Lookup>();
    try {
        std::thread([lookup, name] {
            const std::optional<Ipv4Address> address = platform::look_up_ipv4(name);
            const std::scoped_lock lock(lookup->mutex);
            lookup->address = address;
            lookup->done = true;
            lookup->ended.notify_one();
        }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }

    std::unique_lock lock(lookup->mutex);
    lookup->ended.wait(lock, stop, [&] { return lookup->done; });
    return lookup->address;
}

} // namespace vantrel
