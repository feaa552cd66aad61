#pragma once

#include "engine/reflect/enum.h"

namespace ct {

ENUM(BUILD_FLAVOR_TYPE, DEV, BETA, UAT, LIVE);

struct BuildInfo {
    static constexpr int BuildNumber = 124020002;
    static constexpr std::string_view BuildVersion = "1.24.2";
    /// The flavour picks the server and the sign-in client, and switches attribution.
    static constexpr std::string_view BuildFlavor = "live";
    static constexpr BUILD_FLAVOR_TYPE BuildFlavorType = BUILD_FLAVOR_TYPE::LIVE;
};

} // namespace ct
