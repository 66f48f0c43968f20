/*
 * Chooses one bonus tutorial and runs it in two phases: PrepareToStart secures a unit of the kind,
 * and TryStart launches the tutorial. No candidate is remembered between them; each phase searches
 * again, so progress made in between is respected.
 */
#include "abilities/bonuses/tutorials/SelectBonusTutorialStarter.h"

#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/BonusesService.h"
#include "battle/progress/GameplayDataController.h"
#include "menu/tutorials/TutorialSystem.h"

namespace brevok::Bonuses::Tutorials {

SelectBonusTutorialStarter::SelectBonusTutorialStarter(
    const SelectBonusTutorialStarterConfigs& starterConfigs, BonusesService& bonusesService,
    BonusAmountService& bonusAmountService, Dravik::Tutorials::TutorialSystem& tutorialSystem,
    Gameplays::GameplayDataController& gameplayDataController)
    : _starterConfigs(starterConfigs.Configs),
      _bonusesService(bonusesService),
      _bonusAmountService(bonusAmountService),
      _tutorialSystem(tutorialSystem),
      _gameplayDataController(gameplayDataController) {}

void SelectBonusTutorialStarter::PrepareToStart() {
    const SelectBonusTutorialStarterConfig* config = FindConfigToStart();
    // A kind already in stock is left alone, so calling this twice grants one unit, not two.
    if (config == nullptr || _bonusAmountService.GetAmount(config->BonusType) > 0) {
        return;
    }
    _bonusAmountService.TrySetAmount(config->BonusType, 1);
}

bool SelectBonusTutorialStarter::TryStart() {
    if (_tutorialSystem.IsTutorialActive()) {
        return false;
    }
    const SelectBonusTutorialStarterConfig* config = FindConfigToStart();
    // Checks the stock again, so the tutorial does not start without a unit to pick, for instance
    // when the grant did not take effect.
    if (config == nullptr || _bonusAmountService.GetAmount(config->BonusType) <= 0) {
        return false;
    }
    return _tutorialSystem.TryStart(config->TutorialId);
}

// The first match in config order wins, and later entries are not tried if it then fails to start.
// The pointer refers into _starterConfigs, which is filled in the constructor and must not be
// resized while a result is in use.
const SelectBonusTutorialStarterConfig* SelectBonusTutorialStarter::FindConfigToStart() const {
    for (const SelectBonusTutorialStarterConfig& config : _starterConfigs) {
        if (ShouldStart(config)) {
            return &config;
        }
    }
    return nullptr;
}

bool SelectBonusTutorialStarter::ShouldStart(const SelectBonusTutorialStarterConfig& config) const {
    if (_tutorialSystem.IsTutorialFinished(config.TutorialId)) {
        return false;
    }
    const IBonus* bonus = _bonusesService.GetBonus(config.BonusType);
    // A kind with no behaviour counts as not ready, and the search moves on to the next entry.
    if (bonus == nullptr) {
        return false;
    }
    const BonusConfig& bonusConfig = bonus->GetBonusConfig();
    return bonusConfig.IsTutorialEnabled() &&
           _gameplayDataController.AbsoluteLevelNum() >= bonusConfig.OpenFromLevel();
}

}  // namespace brevok::Bonuses::Tutorials
