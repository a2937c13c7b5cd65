#include "platform/process.h"

#include <csignal>

namespace vantrel::platform {

void prepare_process()
{
    // A write to a peer that has reset the connection would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace vantrel::platform
