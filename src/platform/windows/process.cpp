#include "platform/process.h"

#include <winsock2.h>

namespace vantrel::platform {

void prepare_process()
{
    // Never undone: a name lookup may still be running when the process ends.
    WSADATA data{};
    WSAStartup(MAKEWORD(2, 2), &data);
}

} // namespace vantrel::platform
