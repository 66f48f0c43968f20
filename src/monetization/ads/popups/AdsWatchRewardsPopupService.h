// After a watched rewarded interstitial: shows "UIAdsRewardsPopup" with the soft reward and grants
// it at once (resource "interstitial", placement "rewarded_interstitial_loading"). Main thread only.
#pragma once

#include <functional>

#include "monetization/ads/interstitial/AdsGameSeams.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

class AdsWatchRewardsPopupService final {
public:
    static constexpr const char* SoftCurrencyId = "Soft";
    static constexpr const char* Placement = "rewarded_interstitial_loading";

    using Inject = platform::di::Inject<IAdsPopupSpawner&, IAdsRewards&>;
    AdsWatchRewardsPopupService(IAdsPopupSpawner& popups, IAdsRewards& rewards)
        : _popups(popups), _rewards(rewards) {}
    AdsWatchRewardsPopupService(const AdsWatchRewardsPopupService&) = delete;
    AdsWatchRewardsPopupService& operator=(const AdsWatchRewardsPopupService&) = delete;

    // completed (may be empty) runs when the popup starts to hide; not at all when it cannot spawn.
    void Show(int softReward, std::function<void()> completed);

private:
    IAdsPopupSpawner& _popups;
    IAdsRewards& _rewards;
};

}  // namespace brevok::Modules::Ads
