// The end of a daily-operations battle: a win marks the held mission completed on the day it was
// launched (saved at once); a loss or a leave lets the held battle go when the battle finishes, a
// win when its end screen is ready to close (a close keeps it). Letting go clears the held battle
// and sets the selected modifier back to NONE. When the launch day is gone (the date changed during
// the battle and the day was made anew) nothing is marked and the log says why; the win still goes
// on to its screen, which pays the held set. Other modes are left alone. Main thread.
#pragma once

#include "battle/modes/EGameMode.h"
#include "battle/state/StopType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class EndGameEventDispatcher;
class GameplayCompleteHandler;
class GameplayController;
namespace BattleModifiers {
class BattleModifierService;
}
}  // namespace brevok::Gameplays
namespace brevok::App::DailyOperations {
class DailyOperationsProgressService;
}

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsBattleContext;

class DailyOperationsGameplayResultHandler final : public platform::di::IInitializable,
                                                   public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<Gameplays::GameplayCompleteHandler&, Gameplays::GameplayController&,
                                        Gameplays::EndGameEventDispatcher&, DailyOperationsBattleContext&,
                                        DailyOperationsProgressService&,
                                        Gameplays::BattleModifiers::BattleModifierService&>;
    DailyOperationsGameplayResultHandler(Gameplays::GameplayCompleteHandler& complete,
                                         Gameplays::GameplayController& gameplay,
                                         Gameplays::EndGameEventDispatcher& endGame,
                                         DailyOperationsBattleContext& context,
                                         DailyOperationsProgressService& progress,
                                         Gameplays::BattleModifiers::BattleModifierService& modifiers)
        : _gameplayCompleteHandler(complete),
          _gameplayController(gameplay),
          _endGameEventDispatcher(endGame),
          _battleContext(context),
          _progressService(progress),
          _battleModifierService(modifiers) {}
    DailyOperationsGameplayResultHandler(const DailyOperationsGameplayResultHandler&) = delete;
    DailyOperationsGameplayResultHandler& operator=(const DailyOperationsGameplayResultHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Marks the held mission completed for its launch day; never throws.
    void OnWinRequested(Gameplays::EGameMode gameMode);
    void OnGameFinished(Gameplays::StopType stopType);
    void OnEndGameScreenReadyToClose();

private:
    void ClearBattleState();

    Gameplays::GameplayCompleteHandler& _gameplayCompleteHandler;
    Gameplays::GameplayController& _gameplayController;
    Gameplays::EndGameEventDispatcher& _endGameEventDispatcher;
    DailyOperationsBattleContext& _battleContext;
    DailyOperationsProgressService& _progressService;
    Gameplays::BattleModifiers::BattleModifierService& _battleModifierService;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::DailyOperations::Gameplay
