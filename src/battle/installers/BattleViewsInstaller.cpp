/*
 * Registers what shows the battle on screen: the camera controller, the views of buildings and
 * fighters, the stack visuals, the effects and the world renderer. Most are single instances
 * marked NonLazy; the population rule and the skin setter are not, so they are left to be made
 * when something needs them.
 */
#include "battle/installers/BattleViewsInstaller.h"

#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelsRemoteConfigs.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/stacking/FighterStackCalculator.h"
#include "battle/stacking/FighterStackVisualConfigs.h"
#include "battle/stacking/VisualStackingConfigWrapper.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/views/BattleWorldRenderer.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle/views/FighterStackVisualService.h"
#include "battle/views/FighterViewsSystem.h"
#include "battle/views/FightersFXManager.h"
#include "battle/views/IPopulationVisibilityRule.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/SortingLayers.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays {

void BattleViewsInstaller::InstallBindings(platform::di::Container& container) const {
    // _camera is handed over as an explicit argument for this binding, not registered for others
    // to resolve.
    container.BindInterfacesAndSelfTo<CameraController_v2>().AsSingle().WithArguments(_camera).NonLazy();
    // Bound by interface alone, so users depend on the rule and not on this choice of it.
    container.BindInterfacesTo<AlwaysVisiblePopulationRule>().AsSingle();
    container.BindInterfacesAndSelfTo<BuildingViewsRegistry>().AsSingle().NonLazy();
    container.Bind<FighterSkinSetter>().AsSingle();
    container.BindInterfacesAndSelfTo<FighterViewsSystem>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<FighterStackVisualService>().AsSingle().NonLazy();
    // The effects manager gets a default-built set of configs as its own argument.
    container.BindInterfacesAndSelfTo<FightersFXManager>()
        .AsSingle()
        .WithArguments(FightersFXEffectsConfigs{})
        .NonLazy();
    container.BindInterfacesAndSelfTo<BattleWorldRenderer>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays
