/*
 * Binds the objects that create and drive a battle's bots. The two factories wait until something
 * asks for them, while the initializator and the analytics provider are built with the container.
 */
#include "bots/installers/BotsSetupInstaller.h"

#include "battle/events/BuildingsEventsBus.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"
#include "bots/abilities/BotsLeaderAbilitiesFactory.h"
#include "bots/abilities/IBotAbilityCooldownTimer.h"
#include "bots/abilities/IBotLeaderAbilityService.h"
#include "bots/analytics/LevelBotsAnalyticsDataProvider.h"
#include "bots/configs/BotsDebugConfigsProvider.h"
#include "bots/configs/IBotsConfigsProvider.h"
#include "bots/random/BotsRandom.h"
#include "bots/setup/BotLogicFactory.h"
#include "bots/setup/BotsInitializator.h"
#include "bots/setup/IBotsSkinsSelector.h"
#include "platform/di/Container.h"

namespace brevok::Bots {

void BotsSetupInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<BotsLeaderAbilitiesFactory>().AsSingle();
    container.Bind<BotLogicFactory>().AsSingle();
    // NonLazy because these two have to exist even if nothing resolves them; bound lazily, the
    // initializator might never be created and no bots would appear.
    container.BindInterfacesAndSelfTo<BotsInitializator>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<LevelBotsAnalyticsDataProvider>().AsSingle().NonLazy();
}

}  // namespace brevok::Bots
