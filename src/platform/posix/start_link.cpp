#include "platform/start_link.h"

namespace vantrel::platform {

std::optional<int> start_link(const std::string& /*link*/)
{
    return std::nullopt;
}

} // namespace vantrel::platform
