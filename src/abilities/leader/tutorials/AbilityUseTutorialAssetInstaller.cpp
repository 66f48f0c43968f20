/*
 * Registers the tutorial's config, starter and step handler as single instances in the container.
 */
#include "abilities/leader/tutorials/AbilityUseTutorialAssetInstaller.h"

#include <memory>

#include "abilities/leader/AbilityCooldownTimer.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/leader/tutorials/AbilityUseTutorialStarter.h"
#include "abilities/leader/tutorials/TutorialAbilityUseHandler.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "battle/levels/LevelController.h"
#include "battle/state/GameplayStateController.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/di/Container.h"

namespace brevok::App::Tutorials {

void AbilityUseTutorialAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory captures its own copy of the config, so it does not depend on this installer
    // still existing when the config is resolved.
    container.Bind<AbilityUseTutorialStarterConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<AbilityUseTutorialStarterConfig>(config);
        })
        .AsSingle();
    // Created eagerly: the starter reacts to battle events, so it must exist and be subscribed
    // before one fires.
    container.BindInterfacesAndSelfTo<AbilityUseTutorialStarter>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TutorialAbilityUseHandler>().AsSingle().NonLazy();
}

}  // namespace brevok::App::Tutorials
