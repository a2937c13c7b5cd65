#pragma once

namespace vantrel {

/// The main window's taskbar button, as far as the layers below the user interface need it. Any thread may call.
class TaskbarFlash {
public:
    virtual ~TaskbarFlash() = default;

    virtual void start_taskbar_flash() = 0;
    /// Also brings a minimised window back and activates it, whether or not it was flashing.
    virtual void stop_taskbar_flash() = 0;
};

} // namespace vantrel
