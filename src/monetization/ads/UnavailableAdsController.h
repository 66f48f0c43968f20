// Ads are not built into this game yet; their start-up step reports it and the road goes on.
#pragma once

#include <string_view>

#include "app/loading/IAdsController.h"
#include "monetization/startup/UnavailableStartup.h"

namespace Dravik::Monetization {

struct UnavailableAdsNames {
    static constexpr std::string_view ClassName = "UnavailableAdsController";
    static constexpr std::string_view What = "ads are";
};

using UnavailableAdsController = UnavailableStartup<project::Loading::IAdsController, UnavailableAdsNames>;

}  // namespace Dravik::Monetization
