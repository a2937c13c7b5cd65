#pragma once

#include <QString>

#include <optional>

namespace vantrel {

struct HostKey {
    /// Such as "ssh-ed25519".
    QString type;
    QString base64;

    bool operator==(const HostKey&) const = default;
};

/// The SSH host keys accepted so far, one for each host and port, as lines of a known-hosts file. libssh could keep
/// such a file, but it reads "%" in the path as a pattern, and on Windows it can't open every user's folder name.
/// A file that can't be read or written throws an Error, so that no host goes unchecked.
class KnownHosts {
public:
    explicit KnownHosts(QString file) : _file(std::move(file)) {}

    std::optional<HostKey> find(const QString& host, int port) const;
    void remember(const QString& host, int port, const HostKey& key) const;

    const QString& file() const { return _file; }

private:
    QByteArray _read() const;

    QString _file;
};

} // namespace vantrel
