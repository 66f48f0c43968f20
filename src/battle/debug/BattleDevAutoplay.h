// Development runs only (the battle screen's "autoplay" button): once switched on, a scripted
// sender plays every side but the neutral one, in every battle for the rest of the run, so that a
// run without a hand still fights and captures quickly (the bots decide on top of it). Once a second of the
// battle, counted in frames from its start (so a run with a fixed --dt plays the same whenever it
// was switched on within that second), each non-neutral building in the stage's order picks the
// building with the fewest units among those its side does not own (the first such on a tie):
// a player building sends all its units there when it has more than the target's units plus
// StrikeMargin; another side's building looks at neutral buildings first and sends whenever it has
// more than MinUnitsToSend units. Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class BattleCommands;
class GameplayStateController;
class ILevelController;

class BattleDevAutoplay final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr int StepsBetweenSends = 50;
    static constexpr int MinUnitsToSend = 8;
    static constexpr int StrikeMargin = 2;

    using Inject = platform::di::Inject<GameplayStateController&, ILevelController&, BattleCommands&>;
    BattleDevAutoplay(GameplayStateController& state, ILevelController& levels, BattleCommands& commands)
        : _state(state), _levels(levels), _commands(commands) {}

    void Initialize() override;
    void Dispose() override;
    // While the battle runs, every side but the neutral one queues its sends by the script every
    // StepsBetweenSends battle steps.
    void Step();

    void Enable();
    [[nodiscard]] bool IsEnabled() const { return _enabled; }

private:
    void SendOnce();

    GameplayStateController& _state;
    ILevelController& _levels;
    BattleCommands& _commands;
    platform::SubscriptionBag _subscriptions;
    int _battleStep = 0;
    bool _enabled = false;
};

}  // namespace brevok::Gameplays
