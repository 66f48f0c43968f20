/*
 * Gives the battle container one tutorial system that starts on its own and one shared analytics
 * object.
 */
#include "battle/tutorials/LevelTutorialAssetInstaller.h"

#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/tutorials/ILevelTutorialPopup.h"
#include "battle/tutorials/LevelTutorialSystem.h"
#include "battle/tutorials/LevelTutorialsAnalytics.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "services/analytics/events/LevelActionAnalytics.h"

namespace brevok::Gameplays {

void LevelTutorialAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<LevelTutorialsAnalytics>().AsSingle();
    // NonLazy creates the system even if nothing resolves it; the analytics above, bound only
    // under its own type, waits until it is asked for.
    container.BindInterfacesAndSelfTo<LevelTutorialSystem>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays
