/*
 * Passes the reinforcement offer's ad questions and requests to the ads service, and binds that
 * adapter, the popup spawner and the battle's reinforcement module in one container.
 */
#include "composition/battle/ReinforcementBindings.h"

#include "battle/reinforcements/ReinforcementsModuleInstaller.h"
#include "menu/reinforcements/ReinforcementPopupSpawner.h"
#include "menu/shell/PopupDISpawnService.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/di/Container.h"
#include "platform/render/DrawQueue.h"

namespace project {

bool ReinforcementRewardedAds::IsEnabled() const {
    return _ads.IsEnabled();
}

bool ReinforcementRewardedAds::IsAvailable() const {
    return _ads.IsAvailable();
}

void ReinforcementRewardedAds::ShowRewarded(std::string_view placement, std::function<void(bool)> callback) {
    // The service answers exactly once, failures included, so the callback goes straight through.
    _ads.TryShowRewarded(placement, std::move(callback));
}

void InstallReinforcements(platform::di::Container& container) {
    // One shared adapter serves both ad interfaces, so the offer and the popup's reward button get
    // their answers from the same service. The container must be able to resolve AdsRewardsService
    // for it.
    container.BindInterfacesTo<ReinforcementRewardedAds>().AsSingle();
    container.BindInterfacesTo<brevok::Menu::ReinforcementPopupSpawner>().AsSingle();
    brevok::Gameplays::Reinforcements::ReinforcementsModuleInstaller().InstallBindings(container);
}

}  // namespace project
