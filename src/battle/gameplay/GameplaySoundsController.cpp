/*
 * Two independent services driven by the battle's state events. The sound controller schedules a
 * delayed fade at each stop and drops it when the countdown finishes, with _fades as the handle
 * both handlers share; the timer stores the clock at the battle's start and measures from there.
 */
#include "battle/gameplay/GameplaySoundsController.h"

#include <cmath>

#include "battle/levels/LevelsConfigsProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/Clock.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::Gameplays {

using Dravik::Audio::AudioWrapper;

void GameplaySoundsController::Initialize() {
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType type) { OnGameStopped(type); });
    _subscriptions.Add(_uiDispatcher.SignalRaised, [this](Signals::UI signal) {
        if (signal == Signals::UI::CountdownFinished) {
            // Cancelled first, since a fade still waiting from the last stop would otherwise
            // silence the bus in the new battle.
            _fades.Cancel();
            AudioWrapper::FadeVolume(Bus, _startVolume, 1.0f);
        }
    });
    // Read once, before this class fades anything, so a faded-out 0 is not taken for the volume to
    // restore.
    _startVolume = AudioWrapper::GetVolume(Bus);
}

void GameplaySoundsController::Dispose() {
    _subscriptions.Clear();
    _fades.Cancel();
}

void GameplaySoundsController::OnGameStopped(StopType stopType) {
    const float delay = _levelsConfigsProvider.LevelFinishDelay();
    if (stopType == StopType::Win) {
        AudioWrapper::PlaySoundAndForget("victory", 1.0f, std::nullopt, delay);
    } else if (stopType == StopType::Lose) {
        AudioWrapper::PlaySoundAndForget("defeat", 1.0f, std::nullopt, delay);
    }
    // A cancelled source stays cancelled, so each stop needs a new one for its fade to run.
    _fades = platform::CancellationTokenSource();
    FadeOutAfter(delay, _fades.Token()).Forget();
}

platform::Task<void> GameplaySoundsController::FadeOutAfter(float seconds, platform::CancellationToken token) {
    try {
        auto delay = platform::Delay(seconds, platform::DelayType::Scaled, token);
        co_await delay;
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    AudioWrapper::FadeVolume(Bus, 0.0f, 0.2f);
}

void LevelTimer::Initialize() {
    _started = _gameplayStateController.GameStarted.Subscribe([this] { _startLevelTimestamp = _clock.Time(); });
}

void LevelTimer::Dispose() {
    _gameplayStateController.GameStarted.Unsubscribe(_started);
    _started = 0;
}

int LevelTimer::LevelDuration() const {
    // With a start at 10.0, a reading at 22.5 gives 12 and one at 23.5 gives 14.
    return static_cast<int>(std::nearbyint(_clock.Time() - _startLevelTimestamp));
}

}  // namespace brevok::Gameplays
