// The billing platform's online services are not built into this game yet; their start-up step reports it and
// the road goes on.
#pragma once

#include <string_view>

#include "app/loading/IOnlineServicesInitializer.h"
#include "monetization/startup/UnavailableStartup.h"

namespace Dravik::Monetization {

struct UnavailableOnlineServicesNames {
    static constexpr std::string_view ClassName = "UnavailableOnlineServices";
    static constexpr std::string_view What = "online services are";
};

using UnavailableOnlineServices =
    UnavailableStartup<project::Loading::IOnlineServicesInitializer, UnavailableOnlineServicesNames>;

}  // namespace Dravik::Monetization
