#include "platform/auto_start.h"

namespace vantrel::platform {

bool has_auto_start()
{
    return false;
}

void add_auto_start(const std::string& /*name*/, const std::string& /*command_line*/) {}

bool remove_auto_start(const std::string& /*name*/)
{
    return false;
}

} // namespace vantrel::platform
