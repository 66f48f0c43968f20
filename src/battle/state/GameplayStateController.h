// The battle's three moments: the countdown finished (GamePreStarted), the battle started
// (GameStarted) and it stopped (GameStopped with how). The UI flow graph's signals CountdownFinished
// and Started drive the first two; Win, Lose and Break (through GameplayUIHandler) or StopGame the
// last. A battle runs from its pre-start (or its start, when there was no countdown) until its
// stop, and each moment happens once per battle: a repeated or late signal changes nothing, so no
// second GameStopped advances the campaign twice and no second GameStarted applies the stage's
// impacts twice. The flags are cleared before GameStopped runs its listeners. The start restarts the
// frame loop's fixed steps and the battle clock before GameStarted's listeners run, so a battle's
// collisions fall on the same frames of the battle and its timestamps count from its start however
// long the menus and loads before it took, and a battle repeats for its seed and frame time. Main
// thread only.
#pragma once

#include "battle/signals/UISignals.h"
#include "battle/state/StopType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class FrameLoop;
}

namespace brevok::Gameplays {

class BattleClock;
class EventUIDispatcher;

class GameplayStateController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<EventUIDispatcher&, platform::FrameLoop&, BattleClock&>;
    GameplayStateController(EventUIDispatcher& uiDispatcher, platform::FrameLoop& loop,
                            BattleClock& battleClock);
    GameplayStateController(const GameplayStateController&) = delete;
    GameplayStateController& operator=(const GameplayStateController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // True from the countdown's end until the start or a stop.
    [[nodiscard]] bool IsGamePreStarted() const { return _isGamePreStarted; }
    // True from the start until the stop.
    [[nodiscard]] bool IsGameStarted() const { return _isGameStarted; }
    // A battle is counting down or running.
    [[nodiscard]] bool IsBattleRunning() const { return _isGamePreStarted || _isGameStarted; }

    // Stops a running battle: clears both flags, then raises GameStopped. Does nothing while none runs.
    void StopGame(StopType stopType);

    platform::Event<> GamePreStarted;
    platform::Event<> GameStarted;
    platform::Event<StopType> GameStopped;

private:
    void OnSignal(Signals::UI signal);

    EventUIDispatcher& _uiDispatcher;
    platform::FrameLoop& _loop;
    BattleClock& _battleClock;
    platform::SubscriptionId _subscription = 0;
    bool _isGamePreStarted = false;
    bool _isGameStarted = false;
};

}  // namespace brevok::Gameplays
