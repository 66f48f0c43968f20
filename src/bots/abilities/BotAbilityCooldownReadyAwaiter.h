// Tells a bot when its leader's ability is ready to use: once the owner's cooldown has run out plus
// a random activation delay drawn from the preset's range, in scaled game time. Every cooldown start
// of its owner restarts the wait (others' starts are ignored); without a timer for the owner there is
// no wait until the next start. A cancelled wait ends silently. Main thread only.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"

namespace brevok::Bots {

class BotsRandom;
class IBotAbilityCooldownTimer;

class BotAbilityCooldownReadyAwaiter final {
public:
    BotAbilityCooldownReadyAwaiter(IBotAbilityCooldownTimer& abilityCooldownTimer, BotsRandom& botsRandom);
    ~BotAbilityCooldownReadyAwaiter();
    BotAbilityCooldownReadyAwaiter(const BotAbilityCooldownReadyAwaiter&) = delete;
    BotAbilityCooldownReadyAwaiter& operator=(const BotAbilityCooldownReadyAwaiter&) = delete;

    [[nodiscard]] bool IsStarted() const { return _isStarted; }
    [[nodiscard]] bool IsWaiting() const { return _waitCancellationTokenSource.has_value(); }

    // Stops any earlier run, then listens to the owner's cooldown starts and begins a wait at once.
    void Start(app::PlayerType owner, glm::vec2 abilityActivationDelay);
    // Stops listening and cancels the running wait; does nothing when not started.
    void Stop();
    void Dispose() { Stop(); }

    // The wait ran to its end while started.
    platform::Event<> AbilityReady;

private:
    void OnTimerStarted(app::PlayerType owner);
    void RestartWait();
    void CancelWait();
    platform::Task<> WaitAndRaise(double seconds, platform::CancellationToken token);

    IBotAbilityCooldownTimer& _abilityCooldownTimer;
    BotsRandom& _botsRandom;
    app::PlayerType _owner = app::PlayerType::Neutral;
    glm::vec2 _abilityActivationDelay{0.0f, 0.0f};
    std::optional<platform::CancellationTokenSource> _waitCancellationTokenSource;
    platform::SubscriptionId _timerStarted = 0;
    bool _isStarted = false;
};

}  // namespace brevok::Bots
