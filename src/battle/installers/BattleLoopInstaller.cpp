/*
 * Registers the classes that run a battle from start to completion in the container it is given.
 * The objectives come from a nested installer held by value; the other bindings are made here,
 * each as a single instance marked NonLazy, so none waits for another class to ask for it.
 */
#include "battle/installers/BattleLoopInstaller.h"

#include "app/loading/AppConfigsSceneController.h"
#include "app/project/AppStateHandler.h"
#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/completion/IFightersReinforcement.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/gameplay/GameplayController.h"
#include "battle/gameplay/GameplaySoundsController.h"
#include "battle/gameplay/MainMusicController.h"
#include "battle/gameplay/NextLevelAssetPreloader.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelsConfigsProvider.h"
#include "battle/modes/IGameModeCapabilitiesProvider.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/ObjectiveTimerService.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/start/GameStarterService.h"
#include "battle/start/GameplayModeScenesController.h"
#include "battle/start/IGameStartNavigation.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "platform/assets/Assets.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/scene/SceneManager.h"

namespace brevok::Gameplays {

void BattleLoopInstaller::InstallBindings(platform::di::Container& container) const {
    // The whole set of objectives is delegated to the installer passed to the constructor, so
    // another set can be bound without touching the list below.
    _objectives.InstallBindings(container);
    container.BindInterfacesAndSelfTo<GameplayCompleteHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GameplayController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GameplayModeScenesController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GameStarterService>().AsSingle().NonLazy();
    // This class and LevelTimer are bound by their interfaces alone, unlike their neighbours: a
    // class that asks for the concrete type would not get it from these bindings.
    container.BindInterfacesTo<GameplaySoundsController>().AsSingle().NonLazy();
    container.BindInterfacesTo<LevelTimer>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<NextLevelAssetPreloader>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<MainMusicController>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays
