#include "platform/ping.h"

namespace vantrel::platform {

PingCommand ping_command(std::chrono::milliseconds timeout)
{
    return {.options = {"-n", "1", "-w", std::to_string(timeout.count())},
            .option_marks = "-/",
            .exits_zero_without_echo = true};
}

} // namespace vantrel::platform
