#include "remote/known_hosts.h"

#include "remote/remote.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace vantrel {
namespace {

QString entry_name(const QString& host, int port)
{
    return port == DEFAULT_SSH_PORT ? host.toLower() : QString("[%1]:%2").arg(host.toLower(), QString::number(port));
}

} // namespace

std::optional<HostKey> KnownHosts::find(const QString& host, int port) const
{
    const QString name = entry_name(host, port);
    for (const QString& line : QString::fromUtf8(_read()).split(u'\n')) {
        if (const QStringList fields = line.simplified().split(u' '); fields.first() == name) {
            return HostKey{fields.value(1), fields.value(2)};
        }
    }
    return std::nullopt;
}

void KnownHosts::remember(const QString& host, int port, const HostKey& key) const
{
    QByteArray lines = _read();
    if (!lines.isEmpty() && !lines.endsWith('\n')) {
        lines += '\n';
    }
    lines += QStringList{entry_name(host, port), key.type, key.base64}.join(u' ').toUtf8() + '\n';

    QSaveFile file(_file);
    if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size() || !file.commit()) {
        throw Error("Cannot write the host key to " + _file + ": " + file.errorString());
    }
}

QByteArray KnownHosts::_read() const
{
    QFile file(_file);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error("Cannot read the host keys in " + _file + ": " + file.errorString());
    }
    return file.readAll();
}

} // namespace vantrel
