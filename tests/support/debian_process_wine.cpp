// Under Wine, Debian's programs are started by a helper on the Debian side: Wine starts a Debian program when asked,
// but hands back no process to wait for or to end.

#include "core/error.h"
#include "support/debian_process.h"
#include "support/support.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <winsock2.h>

#include <mutex>

namespace vantrel::test {
namespace {

constexpr char PYTHON[] = "/usr/bin/python3";

QJsonObject to_json(const QProcessEnvironment& variables)
{
    QJsonObject object;
    for (const QString& name : variables.keys()) {
        object[name] = variables.value(name);
    }
    return object;
}

/// The helper of this process, which ends with it.
class Helper {
public:
    static Helper& instance()
    {
        static Helper helper;
        return helper;
    }

    QJsonObject ask(const QJsonObject& request)
    {
        const std::scoped_lock lock(_mutex);
        const QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';
        if (send(_socket, line.constData(), static_cast<int>(line.size()), 0) != line.size()) {
            throw Error("The helper that starts Debian's programs has gone");
        }
        QByteArray answer;
        for (char letter = 0; recv(_socket, &letter, 1, 0) == 1 && letter != '\n';) {
            answer += letter;
        }
        const QJsonObject object = QJsonDocument::fromJson(answer).object();
        if (object.isEmpty() && !answer.startsWith('{')) {
            throw Error("The helper that starts Debian's programs has gone");
        }
        return object;
    }

private:
    Helper() : _socket(connect_to_new_helper()) {}

    // It connects back, so that no other program can give it orders.
    static SOCKET connect_to_new_helper()
    {
        const SOCKET listener = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
        sockaddr_in address{.sin_family = AF_INET};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* name = reinterpret_cast<sockaddr*>(&address);
        int size = sizeof address;
        SOCKET helper = INVALID_SOCKET;
        if (bind(listener, name, size) == 0 && listen(listener, 1) == 0 && getsockname(listener, name, &size) == 0 &&
            start_helper(ntohs(address.sin_port))) {
            fd_set arrival{};
            FD_SET(listener, &arrival);
            timeval limit{.tv_sec = 30, .tv_usec = 0};
            if (select(0, &arrival, nullptr, nullptr, &limit) == 1) {
                helper = accept(listener, nullptr, nullptr);
            }
        }
        closesocket(listener);
        if (helper == INVALID_SOCKET) {
            throw Error("The helper that starts Debian's programs did not start");
        }
        return helper;
    }

    static bool start_helper(int port)
    {
        const QString script = debian_path(source_path("tests/support/servers/debian_processes.py"));
        std::wstring line = QStringLiteral("python3 -I \"%1\" %2").arg(script).arg(port).toStdWString();
        STARTUPINFOW startup{.cb = sizeof startup};
        PROCESS_INFORMATION process{};
        return CreateProcessW(QString("Z:%1").arg(PYTHON).toStdWString().c_str(), line.data(), nullptr, nullptr, FALSE,
                              0, nullptr, nullptr, &startup, &process) != 0;
    }

    std::mutex _mutex;
    SOCKET _socket;
};

QJsonObject ask(const QJsonObject& request)
{
    return Helper::instance().ask(request);
}

QJsonObject program_request(const char* action, const QString& program, const QStringList& arguments,
                            const QProcessEnvironment& variables)
{
    return {{"do", action},
            {"program", program},
            {"arguments", QJsonArray::fromStringList(arguments)},
            {"environment", to_json(variables)}};
}

} // namespace

struct DebianProcess::Running {
    /// Zero when it did not start.
    qint64 id = 0;
    QString error_text;
};

DebianProcess::DebianProcess(const QString& program, const QStringList& arguments, const QString& output_file,
                             const QProcessEnvironment& variables)
    : _running(std::make_unique<Running>())
{
    QJsonObject request = program_request("start", program, arguments, variables);
    request["output"] = debian_path(output_file);
    const QJsonObject answer = ask(request);
    _running->id = answer["id"].toInteger();
    _running->error_text = answer["error"].toString();
}

DebianProcess::~DebianProcess()
{
    if (_running->id == 0) {
        return;
    }
    // A helper that has gone fails the test here, and leaves the others to report.
    try {
        const QJsonObject answer = ask({{"do", "stop"}, {"id", _running->id}});
        EXPECT_FALSE(answer.contains("error")) << answer["error"].toString().toStdString();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

bool DebianProcess::is_running()
{
    if (_running->id == 0) {
        return false;
    }
    const QJsonObject answer = ask({{"do", "state"}, {"id", _running->id}});
    if (answer.contains("error")) {
        _running->error_text = answer["error"].toString();
    } else if (!answer["running"].toBool()) {
        _running->error_text = QStringLiteral("It ended with code %1").arg(answer["exit_code"].toInteger());
    }
    return answer["running"].toBool();
}

QString DebianProcess::error_text() const
{
    return _running->error_text;
}

QString run_program(const QString& program, const QStringList& arguments, const QProcessEnvironment& variables)
{
    const QJsonObject answer = ask(program_request("run", program, arguments, variables));
    const QString output = answer["output"].toString();
    if (answer.contains("error") || answer["exit_code"] != 0) {
        throw Error(program + " failed: " + answer["error"].toString() + output);
    }
    return output;
}

QString debian_path(const QString& path)
{
    using UnixName = char*(CDECL*)(const wchar_t*);
    static const auto unix_name = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (unix_name == nullptr) {
        throw Error("The tests' servers exist only under Wine");
    }
    if (char* name = unix_name(path.toStdWString().c_str())) {
        QString result = QString::fromUtf8(name);
        HeapFree(GetProcessHeap(), 0, name);
        return result;
    }
    // Wine maps only names that Windows allows, in folders that exist.
    const QString forward = QDir::fromNativeSeparators(path);
    const qsizetype slash = forward.lastIndexOf(u'/');
    if (slash <= 0) {
        throw Error("Wine knows no Debian path for " + path);
    }
    return debian_path(forward.first(slash)) + forward.sliced(slash);
}

} // namespace vantrel::test
