// The ads a perk purchase uses: a rewarded ad paying for one step, and whether an interstitial is
// available (the perks' ad-button rule). The game's answer is PerksAds over the rewarded-ad service
// and the interstitial service. Main thread.
#pragma once

#include <functional>
#include <string_view>

namespace brevok::CoreUpgrades::Perks {

class IPerksAds {
public:
    using RewardCallback = std::function<void(bool success)>;

    virtual ~IPerksAds() = default;
    // An interstitial ad is available now.
    [[nodiscard]] virtual bool IsInterstitialAvailable() const = 0;
    // Shows a rewarded ad for placement; callback runs exactly once, with success or failure.
    virtual bool TryShowRewarded(std::string_view placement, RewardCallback callback) = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
