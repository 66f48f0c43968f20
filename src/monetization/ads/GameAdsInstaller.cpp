/*
 * Puts the ads feature together: it collects the ad modules in a list, passes each the settings or
 * flags it takes, and has the asset installer bind that list before the rewards installer runs on
 * the same container.
 */
#include "monetization/ads/GameAdsInstaller.h"

#include <memory>
#include <vector>

#include "monetization/ads/analytics/AdsAnalyticsModuleInstaller.h"
#include "monetization/ads/core/AdsAssetInstaller.h"
#include "monetization/ads/dev/AdsDevToolModuleInstaller.h"
#include "monetization/ads/mediation/MediationAdsModuleInstaller.h"
#include "monetization/ads/prebid/PreBidAdsModuleInstaller.h"
#include "monetization/ads/rewards/AdsRewardsInstaller.h"

namespace Dravik::Ads {

void GameAdsInstaller::InstallBindings(platform::di::Container& container) {
    std::vector<std::shared_ptr<BaseAdsModuleInstaller>> modules;
    modules.push_back(std::make_shared<NoAds::NoAdsModuleInstaller>());
    modules.push_back(std::make_shared<Mediation::MediationAdsModuleInstaller>(
        _settings.mediation, _settings.mediationSdk, _withOverlay));
    modules.push_back(
        std::make_shared<PreBid::PreBidAdsModuleInstaller>(_settings.preBid, _settings.preBidSdk));
    modules.push_back(std::make_shared<AdsAnalyticsModuleInstaller>());
    modules.push_back(std::make_shared<AdsDevToolModuleInstaller>(_devButtons));
    // The list is moved away here, so a new module has to be added above this line.
    AdsAssetInstaller(std::move(modules)).InstallBindings(container);
    // Rewards are not one of the list's modules; their installer gets the container directly.
    brevok::Modules::Ads::AdsRewardsInstaller(_settings.rewards).InstallBindings(container);
}

}  // namespace Dravik::Ads
