// The game's perk ads: rewarded ads through AdsRewardsService.TryShowRewarded, availability from
// InterstitialService.IsAvailable (the facade's interstitial availability). One per app; main
// thread.
#pragma once

#include "core_upgrades/perks/model/IPerksAds.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {
class AdsRewardsService;
class InterstitialService;
}  // namespace brevok::Modules::Ads

namespace brevok::CoreUpgrades::Perks {

class PerksAds final : public IPerksAds {
public:
    using Interfaces = platform::di::Interfaces<IPerksAds>;
    using Inject = platform::di::Inject<Modules::Ads::AdsRewardsService&, Modules::Ads::InterstitialService&>;
    PerksAds(Modules::Ads::AdsRewardsService& rewarded, Modules::Ads::InterstitialService& interstitials)
        : _rewarded(rewarded), _interstitials(interstitials) {}
    PerksAds(const PerksAds&) = delete;
    PerksAds& operator=(const PerksAds&) = delete;

    [[nodiscard]] bool IsInterstitialAvailable() const override;
    bool TryShowRewarded(std::string_view placement, RewardCallback callback) override;

private:
    Modules::Ads::AdsRewardsService& _rewarded;
    Modules::Ads::InterstitialService& _interstitials;
};

}  // namespace brevok::CoreUpgrades::Perks
