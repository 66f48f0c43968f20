// Purchases are not built into this game yet; their start-up step reports it and the road goes on.
#pragma once

#include <string_view>

#include "app/loading/IIAPManager.h"
#include "monetization/startup/UnavailableStartup.h"

namespace Dravik::Monetization {

struct UnavailableIAPManagerNames {
    static constexpr std::string_view ClassName = "UnavailableIAPManager";
    static constexpr std::string_view What = "purchases are";
};

using UnavailableIAPManager = UnavailableStartup<project::Loading::IIAPManager, UnavailableIAPManagerNames>;

}  // namespace Dravik::Monetization
