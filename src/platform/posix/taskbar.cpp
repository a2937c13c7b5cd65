#include "platform/taskbar.h"

namespace vantrel::platform {

// Asking for attention is the toolkit's business here, not the system's.
void flash_window(std::uintptr_t /*native_handle*/) {}

} // namespace vantrel::platform
