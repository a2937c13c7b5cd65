#include "platform/ping.h"

namespace vantrel::platform {

PingCommand ping_command(std::chrono::milliseconds timeout)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    return {.options = {"-c", "1", "-W", std::to_string(seconds.count())}, .option_marks = "-"};
}

} // namespace vantrel::platform
