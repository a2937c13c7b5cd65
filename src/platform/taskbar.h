#pragma once

#include <cstdint>

namespace vantrel::platform {

/// Flashes a window's caption and taskbar button once. Where the system has no such thing it does nothing.
void flash_window(std::uintptr_t native_handle);

} // namespace vantrel::platform
