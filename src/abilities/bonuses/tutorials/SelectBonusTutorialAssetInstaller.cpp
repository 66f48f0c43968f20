/*
 * Makes the loaded starter configs injectable, then binds the starter that reads them and the
 * handler that advances the tutorial after a pick.
 */
#include "abilities/bonuses/tutorials/SelectBonusTutorialAssetInstaller.h"

#include <memory>

#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/BonusesService.h"
#include "abilities/bonuses/PreBattleBonusesService.h"
#include "abilities/bonuses/tutorials/SelectBonusTutorialStarter.h"
#include "abilities/bonuses/tutorials/TutorialBonusSelectHandler.h"
#include "battle/progress/GameplayDataController.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/di/Container.h"

namespace brevok::Bonuses::Tutorials {

void SelectBonusTutorialAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<SelectBonusTutorialStarterConfigs>()
        .FromFactory([configs = _configs](platform::di::Container&) {
            return std::make_unique<SelectBonusTutorialStarterConfigs>(configs);
        })
        .AsSingle();
    container.Bind<SelectBonusTutorialStarter>().AsSingle().NonLazy();
    // NonLazy because the handler works through an event subscription instead of being called by a
    // user; it has to exist before the first pick.
    container.BindInterfacesTo<TutorialBonusSelectHandler>().AsSingle().NonLazy();
}

}  // namespace brevok::Bonuses::Tutorials
