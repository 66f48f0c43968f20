// What the perks screen and notifiers read of rewarded ads: whether one is loaded now, and the
// event of one loading. The game's answer is PerksRewardedAds over the rewarded-ad service. Main
// thread.
#pragma once

#include "platform/core/Event.h"

namespace brevok::CoreUpgrades::Perks {

class IPerksRewardedAds {
public:
    virtual ~IPerksRewardedAds() = default;
    // A rewarded ad is loaded now.
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    // Raised whenever a rewarded ad has loaded; lives as long as this object.
    [[nodiscard]] virtual platform::Event<>& Loaded() = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
