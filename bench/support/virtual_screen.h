#pragma once

#include "support/server_process.h"

namespace vantrel::bench {

/// An X server for the real program. It leaves no file in the shared /tmp: programs connect through the private
/// network's abstract socket.
class VirtualScreen : test::ServerProcess {
public:
    VirtualScreen()
        : ServerProcess(
              "Xvfb",
              {DISPLAY, "-screen", "0", "1920x1080x24", "-listen", "tcp", "-nolisten", "unix", "-nolock", "-noreset"},
              PORT)
    {
    }

    /// For a program that opens its windows there, with a library preloaded into it.
    static QProcessEnvironment environment(const QString& preloaded_library)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", DISPLAY);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("LD_PRELOAD", preloaded_library);
        return environment;
    }

private:
    static constexpr char DISPLAY[] = ":77";
    static constexpr int PORT = 6077;
};

} // namespace vantrel::bench
