/*
 * Registers the input classes as single instances made up front, and two developer pages under one
 * shared base type.
 */
#include "battle/input/BattleInputInstaller.h"

#include "battle/commands/BattleCommands.h"
#include "battle/input/InputManager.h"
#include "battle/input/SimpleTutorial.h"
#include "battle/input/TargetArrow.h"
#include "battle/input/debug/InputArrowsVisualDevTool.h"
#include "battle/input/debug/TutorVisualDevTool.h"
#include "battle/levels/ILevelController.h"
#include "battle/movement/ITutorialSystem.h"
#include "battle/partial_move/PartialMoveController.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/tutorials/LevelTutorialSystem.h"
#include "platform/core/Clock.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Container.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Gameplays {

void BattleInputInstaller::InstallBindings(platform::di::Container& container) {
    // Binding the interfaces as well as the class exposes the Initialize, Tick and Dispose hooks
    // to the container. InputManager's constructor takes a TargetArrow reference, so the binding
    // below must stay resolvable.
    container.BindInterfacesAndSelfTo<InputManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TargetArrow>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<SimpleTutorial>().AsSingle().NonLazy();
    // Made only when the developer panel is on.
    container.Bind<platform::BaseDevToolHandler>().To<InputArrowsVisualDevTool>().AsSingle();
    // Shares its contract type with the page above, so the two are meant to be resolved as a
    // collection.
    container.Bind<platform::BaseDevToolHandler>().To<TutorVisualDevTool>().AsSingle();
}

}  // namespace brevok::Gameplays
