/*
 * Registers the reward services with the container as single bindings; the settings come from the
 * value given to the installer, and the rest are left to the container to construct.
 */
#include "economy/rewards/RewardsAssetInstaller.h"

#include <memory>

#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/RewardsTooltipsDataProvider.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/events/CollectorAnalytics.h"

namespace project::Rewards {

void RewardsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda captures its own copy of _configs, so it does not depend on the installer staying
    // alive, and later changes to the installer's copy do not reach the bound settings.
    container.Bind<RewardsConfigs>()
        .FromFactory([configs = _configs](platform::di::Container&) {
            return std::make_unique<RewardsConfigs>(configs);
        })
        .AsSingle();
    container.Bind<RewardEntityDataFactory>().AsSingle();
    container.Bind<RewardsEntitiesProvider>().AsSingle();
    container.Bind<RewardsTooltipsDataProvider>().AsSingle();
    container.Bind<RewardsAnalytics>().AsSingle();
    container.Bind<RewardsCollector>().AsSingle();
}

}  // namespace project::Rewards
