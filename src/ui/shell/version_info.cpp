#include "ui/shell/version_info.h"

#include "net/http_client.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace vantrel {
namespace {

QUrl web_address_or_empty(const QString& text)
{
    // Any other scheme could start a program or open a local file.
    const QUrl url(text);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") ? url : QUrl();
}

QStringList numbers_of(const QString& version)
{
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern("[0-9]+"));
    QStringList numbers = version.trimmed().split(u'.');
    if (!std::ranges::all_of(numbers, [](const QString& number) { return decimal.match(number).hasMatch(); })) {
        throw Error("Invalid version: \"" + version + u'"');
    }
    return numbers;
}

} // namespace

VersionInfo fetch_version_info(const QString& url)
{
    const HttpResponse response =
        HttpClient().send({.url = url, .timeout = std::chrono::seconds(10), .max_redirects = 5});
    if (response.status >= 400) {
        throw Error("HTTP " + QString::number(response.status));
    }
    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    if (!document.isObject()) {
        throw Error("The answer is not a JSON object.");
    }
    const QJsonValue version = document["version"];
    if (!version.isString()) {
        throw Error("The answer names no version.");
    }
    return {.version = version.toString(), .download_url = web_address_or_empty(document["downurl"].toString())};
}

int compare_versions(const QString& version1, const QString& version2)
{
    const QStringList numbers1 = numbers_of(version1);
    const QStringList numbers2 = numbers_of(version2);
    for (qsizetype index = 0; index < std::max(numbers1.size(), numbers2.size()); ++index) {
        // Padded to one length, the texts compare as their numbers do, however long they are.
        const qsizetype digits = std::max(numbers1.value(index).size(), numbers2.value(index).size());
        const QString number1 = numbers1.value(index).rightJustified(digits, u'0');
        const QString number2 = numbers2.value(index).rightJustified(digits, u'0');
        if (number1 != number2) {
            return number1 > number2 ? 1 : -1;
        }
    }
    return 0;
}

} // namespace vantrel
