/*
 * Ties the reward popup to the grant: one parsed reward list feeds both the cards on screen and
 * CollectRewards. The grant does not wait for the popup, so the player gets the reward even if the
 * popup is missing or closed early.
 */
#include "monetization/ads/popups/AdsWatchRewardsPopupService.h"

#include <utility>
#include <vector>

#include "monetization/ads/popups/UIAdsRewardsPopup.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::Modules::Ads {

void AdsWatchRewardsPopupService::Show(int softReward, std::function<void()> completed) {
    platform::Popup* spawned = _popups.SpawnPopup(UIAdsRewardsPopup::POPUP_NAME);
    UIAdsRewardsPopup* popup =
        spawned != nullptr ? spawned->GetGameObject().GetComponent<UIAdsRewardsPopup>() : nullptr;
    std::vector<AdsReward> rewards;
    AdsReward reward;
    // When the amount cannot be parsed the list stays empty, and both the popup and CollectRewards
    // receive an empty list.
    if (_rewards.TryParseCurrencyReward(SoftCurrencyId, softReward, reward)) {
        rewards.push_back(std::move(reward));
    }
    if (popup != nullptr) {
        popup->Show(rewards, std::move(completed));
    } else {
        platform::Log::Warning("AdsWatchRewardsPopupService", "Show",
                               "the popup 'UIAdsRewardsPopup' could not be spawned; the reward is granted");
    }
    _rewards.CollectRewards(rewards, "interstitial", "interstitial", 0, Placement);
}

}  // namespace brevok::Modules::Ads
