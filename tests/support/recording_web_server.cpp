/*
 * Runs a web server written in Python and exchanges data with it through a folder. Replies go out
 * as one JSON file, which is replaced as a whole at each change while the process keeps running.
 * Requests come back as lines of JSON, read afresh at each call. The reader of such lines is
 * shared with other scripted servers.
 */
#include "support/recording_web_server.h"

#include "core/error.h"
#include "support/support.h"

#include <QJsonDocument>
#include <QSaveFile>

namespace vantrel::test {
namespace {

// The server may read the file at any moment.
void write_replies(const QString& folder, const QJsonObject& replies)
{
    // `QSaveFile` writes beside the target and renames at the commit, so a reader finds the old
    // replies or the new ones, but no half-written file.
    QSaveFile file(folder + "/replies.json");
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(replies).toJson()) < 0 || !file.commit()) {
        throw Error(file.errorString());
    }
}

} // namespace

RecordingWebServer::RecordingWebServer(int port)
    : _port(port),
      _folder(make_temporary_folder()),
      _process(SYSTEM_PYTHON,
               {debian_path(source_path("tests/support/servers/recording_web_server.py")), QString::number(port),
                debian_path(_folder)},
               port)
{
    write_replies(_folder, _replies);
}

QString RecordingWebServer::url(const QString& target) const
{
    return "http://127.0.0.1:" + QString::number(_port) + target;
}

void RecordingWebServer::set_reply(const QString& path, int status, const QString& body)
{
    // A second reply for a path replaces the first, and those for other paths are kept.
    _replies[path] = QJsonObject{{"status", status}, {"body", body}};
    write_replies(_folder, _replies);
}

std::vector<RecordedRequest> RecordingWebServer::requests(const QString& path_prefix) const
{
    std::vector<RecordedRequest> requests;
    for (const QJsonObject& request : read_json_lines(_folder + "/requests")) {
        // The target includes the query, so the prefix "/a" matches "/a?x=1" and also "/ab". An
        // empty prefix matches everything.
        if (request["target"].toString().startsWith(path_prefix)) {
            requests.push_back({request["method"].toString(), request["target"].toString(),
                                request["content_type"].toString(), request["body"].toString()});
        }
    }
    return requests;
}

std::vector<QJsonObject> read_json_lines(const QString& path)
{
    // Splitting gives at least one piece, even for a missing or empty file, so there is always one
    // to remove. "{}\n{" gives "{}" and "{", and only the first is kept.
    QByteArrayList lines = (QFile::exists(path) ? read_file(path) : QByteArray()).split('\n');
    // What follows the last line break is still being written.
    lines.removeLast();
    std::vector<QJsonObject> objects;
    for (const QByteArray& line : lines) {
        // A line that is not a JSON object still adds an empty object, so the count of lines is
        // kept.
        objects.push_back(QJsonDocument::fromJson(line).object());
    }
    return objects;
}

} // namespace vantrel::test
