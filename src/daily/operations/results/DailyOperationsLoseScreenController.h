// The daily-operations lose screen: the base lose screen over the mode's result rewards, which pay
// nothing for a loss, so it grants nothing and reports {"Soft": 0}.
#pragma once

#include "menu/result/BaseLoseScreenController.h"

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsLoseScreenController final : public Menu::BaseLoseScreenController {
public:
    using Interfaces = platform::di::Interfaces<Menu::ILoseScreenController, platform::di::IInitializable>;
    using Inject = platform::di::Inject<
        Menu::IMenuWallet&, Gameplays::EndGameEventDispatcher&, Gameplays::EventUIDispatcher&,
        Gameplays::Analytics::GameplayAnalyticsModeRouter&, Gameplays::ILevelResultRewardsProvider&>;
    using BaseLoseScreenController::BaseLoseScreenController;
};

}  // namespace brevok::App::DailyOperations::Gameplay
