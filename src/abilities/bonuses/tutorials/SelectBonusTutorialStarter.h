// Teaches picking a bonus kind the first time it is offered: the bonus screen asks it, as it starts
// showing, to grant one free unit of the first kind whose tutorial should run and owns none, and,
// once shown, to start that tutorial. A tutorial should run while it is unfinished, its kind's
// config allows tutorials and the player's campaign level has reached the kind's unlock level.
// Every configured kind must have a bound behaviour. Main thread only.
#pragma once

#include <vector>

#include "abilities/bonuses/tutorials/SelectBonusTutorialStarterConfig.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialSystem;
}
namespace brevok::Gameplays {
class GameplayDataController;
}

namespace brevok::Bonuses {
class BonusAmountService;
class BonusesService;
}  // namespace brevok::Bonuses

namespace brevok::Bonuses::Tutorials {

class SelectBonusTutorialStarter final {
public:
    using Inject = platform::di::Inject<const SelectBonusTutorialStarterConfigs&, BonusesService&,
                                        BonusAmountService&, Dravik::Tutorials::TutorialSystem&,
                                        Gameplays::GameplayDataController&>;
    SelectBonusTutorialStarter(const SelectBonusTutorialStarterConfigs& starterConfigs,
                               BonusesService& bonusesService, BonusAmountService& bonusAmountService,
                               Dravik::Tutorials::TutorialSystem& tutorialSystem,
                               Gameplays::GameplayDataController& gameplayDataController);
    SelectBonusTutorialStarter(const SelectBonusTutorialStarter&) = delete;
    SelectBonusTutorialStarter& operator=(const SelectBonusTutorialStarter&) = delete;

    // Before the cards are set up: one free unit of the candidate's kind when none is owned.
    void PrepareToStart();
    // After the screen has shown: starts the candidate's tutorial; false when none runs.
    bool TryStart();

private:
    [[nodiscard]] const SelectBonusTutorialStarterConfig* FindConfigToStart() const;
    [[nodiscard]] bool ShouldStart(const SelectBonusTutorialStarterConfig& config) const;

    std::vector<SelectBonusTutorialStarterConfig> _starterConfigs;
    BonusesService& _bonusesService;
    BonusAmountService& _bonusAmountService;
    Dravik::Tutorials::TutorialSystem& _tutorialSystem;
    Gameplays::GameplayDataController& _gameplayDataController;
};

}  // namespace brevok::Bonuses::Tutorials
