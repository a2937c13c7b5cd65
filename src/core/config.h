#pragma once

namespace vantrel {

inline constexpr char APP_NAME[] = "澜丘星测";
inline constexpr char ORGANISATION_NAME[] = "Quillmoor";
inline constexpr char APP_VERSION[] = "1.0.9";

/// Only a build that the maker distributes ("self") offers the update check.
inline constexpr char DISTRIBUTION_CHANNEL[] = "self";

/// The maker's two websites. These are placeholders until the real hosts are known.
inline constexpr char ZH_WEBSITE_HOST[] = "cn.quillmoor.example";
inline constexpr char EN_WEBSITE_HOST[] = "www.quillmoor.example";

} // namespace vantrel
