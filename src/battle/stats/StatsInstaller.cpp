/*
 * Registers the seven stats services so that the facade and everyone who injects one of them share
 * the same impacts, target slots and cached cells.
 */
#include "battle/stats/StatsInstaller.h"

#include "battle/progress/ILevelSystem.h"
#include "battle/progress/IDailyOperationsLevelSystem.h"
#include "battle/progress/IPvpLevelsSystem.h"
#include "battle/stats/IMetaController.h"
#include "battle/stats/IPlayerSkinsUpgradesController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/stats/IUpgradesController.h"
#include "battle/stats/MetaStatsCacheService.h"
#include "battle/stats/StatEventsHolder.h"
#include "battle/stats/StatImpactStore.h"
#include "battle/stats/StatTargets.h"
#include "battle/stats/StatValueEvaluator.h"
#include "battle/stats/StatsCacheRefreshService.h"
#include "battle/stats/StatsController.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays {

void StatsInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<StatTargets>().AsSingle();
    container.BindInterfacesAndSelfTo<StatImpactStore>().AsSingle();
    container.BindInterfacesAndSelfTo<MetaStatsCacheService>().AsSingle();
    container.BindInterfacesAndSelfTo<StatValueEvaluator>().AsSingle();
    container.BindInterfacesAndSelfTo<StatsCacheRefreshService>().AsSingle();
    // StatsController takes the six other services by reference, so each needs its binding here,
    // StatEventsHolder below included; its level, upgrade, skin and PvP sources are pointers that
    // this installer does not bind.
    container.BindInterfacesAndSelfTo<StatsController>().AsSingle();
    container.BindInterfacesAndSelfTo<StatEventsHolder>().AsSingle();
}

}  // namespace brevok::Gameplays
