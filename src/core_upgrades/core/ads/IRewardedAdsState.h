// Whether rewarded ads are configured in this build, as the ads-mode choice reads it at start.
#pragma once

namespace brevok::CoreUpgrades {

class IRewardedAdsState {
public:
    virtual ~IRewardedAdsState() = default;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
};

}  // namespace brevok::CoreUpgrades
