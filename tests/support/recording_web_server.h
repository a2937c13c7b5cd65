#pragma once

#include "support/server_process.h"

#include <QJsonObject>

#include <vector>

namespace vantrel::test {

struct RecordedRequest {
    QString method;
    /// The path with its query.
    QString target;
    QString content_type;
    QString body;
};

/// A web server on loopback that records every request. It answers 200 "ok" unless told otherwise.
class RecordingWebServer {
public:
    explicit RecordingWebServer(int port = 8470);

    QString url(const QString& target = {}) const;

    /// For every later request to this path, whatever its query.
    void set_reply(const QString& path, int status, const QString& body = {});

    /// Oldest first. A request is recorded before it is answered.
    std::vector<RecordedRequest> requests(const QString& path_prefix = {}) const;

private:
    int _port;
    QString _folder;
    QJsonObject _replies;
    ServerProcess _process;
};

/// The objects of a file that a scripted server appends lines of JSON to; none while there is no file.
std::vector<QJsonObject> read_json_lines(const QString& path);

} // namespace vantrel::test
