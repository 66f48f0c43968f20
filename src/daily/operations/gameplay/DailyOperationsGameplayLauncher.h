// Starts a mission's battle: builds the mission's setup (which counts the launch and saves), selects
// the mission's objective and the day's modifier, takes back what the battle will really play (an
// override set in the battle rules wins), hands the setup to the level system, asks the menu to
// reopen the daily-operations popup afterwards and starts the battle as the campaign does. A mission
// absent from today's data throws before anything is counted; an unsupported modifier throws after
// the count, before the level system is touched. Main thread.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class CombatObjectiveRuntimeContext;
class GameStarterService;
namespace BattleModifiers {
class BattleModifierService;
}
}  // namespace brevok::Gameplays

namespace brevok::App::DailyOperations {
class DailyOperationsStateQueryService;
}

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsLevelSystem;
class DailyOperationsMenuPopupRequestState;

class DailyOperationsGameplayLauncher final {
public:
    using Inject =
        platform::di::Inject<DailyOperationsStateQueryService&, DailyOperationsLevelSystem&,
                             Gameplays::CombatObjectiveRuntimeContext&,
                             Gameplays::BattleModifiers::BattleModifierService&,
                             Gameplays::GameStarterService&, DailyOperationsMenuPopupRequestState&>;
    DailyOperationsGameplayLauncher(DailyOperationsStateQueryService& stateQuery,
                                    DailyOperationsLevelSystem& levelSystem,
                                    Gameplays::CombatObjectiveRuntimeContext& objectives,
                                    Gameplays::BattleModifiers::BattleModifierService& modifiers,
                                    Gameplays::GameStarterService& gameStarter,
                                    DailyOperationsMenuPopupRequestState& popupRequest)
        : _stateQueryService(stateQuery),
          _levelSystem(levelSystem),
          _objectiveRuntimeContext(objectives),
          _battleModifierService(modifiers),
          _gameStarterService(gameStarter),
          _menuPopupRequestState(popupRequest) {}
    DailyOperationsGameplayLauncher(const DailyOperationsGameplayLauncher&) = delete;
    DailyOperationsGameplayLauncher& operator=(const DailyOperationsGameplayLauncher&) = delete;

    // Launches mission missionNumber of today; throws std::logic_error as described above.
    void StartMission(int missionNumber);

private:
    DailyOperationsStateQueryService& _stateQueryService;
    DailyOperationsLevelSystem& _levelSystem;
    Gameplays::CombatObjectiveRuntimeContext& _objectiveRuntimeContext;
    Gameplays::BattleModifiers::BattleModifierService& _battleModifierService;
    Gameplays::GameStarterService& _gameStarterService;
    DailyOperationsMenuPopupRequestState& _menuPopupRequestState;
};

}  // namespace brevok::App::DailyOperations::Gameplay
