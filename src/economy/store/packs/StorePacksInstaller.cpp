/*
 * Binds the issue service as a single instance, so whatever resolves it from this container shares
 * the same one.
 */
#include "economy/store/packs/StorePacksInstaller.h"

#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/store/packs/StoreRewardsIssueService.h"
#include "platform/di/Container.h"

namespace brevok::Store {

void StorePacksInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<StoreRewardsIssueService>().AsSingle();
}

}  // namespace brevok::Store
