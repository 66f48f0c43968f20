/*
 * Two installers fill a container in the same pattern: one config, one starter and one trigger
 * handler, each bound as a single instance. The config goes through a factory because its values
 * come from the installer, while the starter and the handler are left to the container to build.
 * The event sources and the step system that the handlers take by reference are not bound here, so
 * the container has to get them from other bindings.
 */
#include "quests/game/tutorials/QuestsTutorialsAssetInstallers.h"

#include <memory>

#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/di/Container.h"
#include "quests/game/tutorials/TutorialQuestStateUpdateHandler.h"
#include "quests/game/tutorials/TutorialTrophyRewardStateChangeHandler.h"
#include "quests/game/ui/QuestPopupController.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntityStateUpdater.h"

namespace brevok::App::Tutorials {

void ClaimQuestsRewardTutorialAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<ClaimQuestsRewardTutorialStarterConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            // The lambda holds its own copy of the config, so the factory does not depend on the
            // installer staying alive. The captured copy is const here, so make_unique copies it
            // and leaves it intact.
            return std::make_unique<ClaimQuestsRewardTutorialStarterConfig>(config);
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<ClaimQuestsRewardTutorialStarter>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TutorialQuestStateUpdateHandler>().AsSingle().NonLazy();
}

void ClaimTrophyRewardTutorialAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<ClaimTrophyRewardTutorialStarterConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<ClaimTrophyRewardTutorialStarterConfig>(config);
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<ClaimTrophyRewardTutorialStarter>().AsSingle().NonLazy();
    // The handler does its work through Initialize and Dispose, so it is bound by its interfaces
    // as well as by its own type.
    container.BindInterfacesAndSelfTo<TutorialTrophyRewardStateChangeHandler>().AsSingle().NonLazy();
}

}  // namespace brevok::App::Tutorials
