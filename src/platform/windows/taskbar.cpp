#include "platform/taskbar.h"

#include <windows.h>

namespace vantrel::platform {

void flash_window(std::uintptr_t native_handle)
{
    FLASHWINFO request{
        .cbSize = sizeof(FLASHWINFO),
        .hwnd = reinterpret_cast<HWND>(native_handle), // NOLINT(performance-no-int-to-ptr)
        .dwFlags = FLASHW_CAPTION | FLASHW_TRAY,
        .uCount = 0,
        .dwTimeout = 0,
    };
    FlashWindowEx(&request);
}

} // namespace vantrel::platform
