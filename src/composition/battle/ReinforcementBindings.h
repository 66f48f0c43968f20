// The reinforcement offer in the game: the battle's offer and air drops, their popups opened by the
// menu's popup spawner, and the rewarded ads of the ads library as both the offer's "are rewarded
// ads on" and the popup reward button's ad call. Main thread only.
#pragma once

#include <functional>
#include <string_view>

#include "battle/reinforcements/IReinforcementPopups.h"
#include "menu/reinforcements/IReinforcementRewardedAds.h"
#include "platform/di/DiFwd.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {
class AdsRewardsService;
}

namespace project {

class ReinforcementRewardedAds final : public brevok::Gameplays::Reinforcements::IRewardedAdsState,
                                       public brevok::Menu::IReinforcementRewardedAds {
public:
    using Interfaces = platform::di::Interfaces<brevok::Gameplays::Reinforcements::IRewardedAdsState,
                                                brevok::Menu::IReinforcementRewardedAds>;
    using Inject = platform::di::Inject<brevok::Modules::Ads::AdsRewardsService&>;
    explicit ReinforcementRewardedAds(brevok::Modules::Ads::AdsRewardsService& ads) : _ads(ads) {}

    [[nodiscard]] bool IsEnabled() const override;
    [[nodiscard]] bool IsAvailable() const override;
    void ShowRewarded(std::string_view placement, std::function<void(bool success)> callback) override;

private:
    brevok::Modules::Ads::AdsRewardsService& _ads;
};

void InstallReinforcements(platform::di::Container& container);

}  // namespace project
