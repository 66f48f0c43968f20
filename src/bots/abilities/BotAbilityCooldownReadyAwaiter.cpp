/*
 * Turns the cooldown timer into one AbilityReady event per completed wait. Start and each
 * TimerStarted of the owner lead to RestartWait, which drops the pending wait and launches a new
 * coroutine. The token source exists while a wait is pending, and its token tells the coroutine
 * whether it may still touch the object.
 */
#include "bots/abilities/BotAbilityCooldownReadyAwaiter.h"

#include "bots/abilities/IBotAbilityCooldownTimer.h"
#include "bots/random/BotsRandom.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"

namespace brevok::Bots {

BotAbilityCooldownReadyAwaiter::BotAbilityCooldownReadyAwaiter(IBotAbilityCooldownTimer& abilityCooldownTimer,
                                                               BotsRandom& botsRandom)
    : _abilityCooldownTimer(abilityCooldownTimer), _botsRandom(botsRandom) {}

BotAbilityCooldownReadyAwaiter::~BotAbilityCooldownReadyAwaiter() {
    Stop();
}

void BotAbilityCooldownReadyAwaiter::Start(app::PlayerType owner, glm::vec2 abilityActivationDelay) {
    Stop();
    _owner = owner;
    _abilityActivationDelay = abilityActivationDelay;
    _isStarted = true;
    _timerStarted = _abilityCooldownTimer.TimerStarted.Subscribe(
        [this](app::PlayerType started) { OnTimerStarted(started); });
    RestartWait();
}

void BotAbilityCooldownReadyAwaiter::Stop() {
    if (!_isStarted) {
        return;
    }
    _abilityCooldownTimer.TimerStarted.Unsubscribe(_timerStarted);
    _timerStarted = 0;
    _isStarted = false;
    CancelWait();
}

void BotAbilityCooldownReadyAwaiter::OnTimerStarted(app::PlayerType owner) {
    if (owner == _owner) {
        RestartWait();
    }
}

void BotAbilityCooldownReadyAwaiter::RestartWait() {
    CancelWait();
    float timeLeft = 0.0f;
    bool isExpired = true;
    // Without a timer there is nothing to wait for, and the old wait is already cancelled; the
    // next TimerStarted tries again.
    if (!_abilityCooldownTimer.TryGetTimerProgress(_owner, timeLeft, isExpired)) {
        return;
    }
    // With 10 seconds left and a drawn delay of 1.5, the wait lasts 11.5 seconds.
    const double delay = static_cast<double>(_botsRandom.NextFloat(_abilityActivationDelay)) + timeLeft;
    _waitCancellationTokenSource.emplace();
    WaitAndRaise(delay, _waitCancellationTokenSource->Token()).Forget();
}

void BotAbilityCooldownReadyAwaiter::CancelWait() {
    if (_waitCancellationTokenSource) {
        // The coroutine learns through its token that it must end, so Cancel comes before the
        // source is dropped.
        _waitCancellationTokenSource->Cancel();
        _waitCancellationTokenSource.reset();
    }
}

// A cancelled wait returns before touching a member: the awaiter may be gone by then.
platform::Task<> BotAbilityCooldownReadyAwaiter::WaitAndRaise(double seconds,
                                                              platform::CancellationToken token) {
    try {
        co_await platform::Delay(seconds, platform::DelayType::Scaled, token);
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    // The token is tested first: when it is cancelled, the short circuit avoids reading _isStarted
    // from an awaiter that may be destroyed.
    if (token.IsCancellationRequested() || !_isStarted) {
        co_return;
    }
    // The wait is over; a use inside AbilityReady may start the next one.
    _waitCancellationTokenSource.reset();
    AbilityReady.Invoke();
}

}  // namespace brevok::Bots
