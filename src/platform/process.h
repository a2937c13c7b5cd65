#pragma once

namespace vantrel::platform {

/// Readies the process for network use. Call it once, before any thread starts.
void prepare_process();

} // namespace vantrel::platform
