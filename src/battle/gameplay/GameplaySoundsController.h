// The battle's sound bus and jingles: the bus "GameplaySounds" comes back to its start-up volume when
// the countdown ends; at the stop a win plays "victory" and a loss "defeat" after the finish delay,
// and after that delay the bus fades out, so it stays silent until the next countdown ends.
// Main thread only.
#pragma once

#include "battle/state/StopType.h"
#include "platform/async/Async.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/di/DiFwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Clock;
}

namespace brevok::Gameplays {

class EventUIDispatcher;
class GameplayStateController;
class LevelsConfigsProvider;

class GameplaySoundsController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr std::string_view Bus = "GameplaySounds";

    using Inject = platform::di::Inject<GameplayStateController&, EventUIDispatcher&, LevelsConfigsProvider&>;
    GameplaySoundsController(GameplayStateController& state, EventUIDispatcher& ui, LevelsConfigsProvider& levels)
        : _gameplayStateController(state), _uiDispatcher(ui), _levelsConfigsProvider(levels) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameStopped(StopType stopType);
    platform::Task<void> FadeOutAfter(float seconds, platform::CancellationToken token);

    GameplayStateController& _gameplayStateController;
    EventUIDispatcher& _uiDispatcher;
    LevelsConfigsProvider& _levelsConfigsProvider;
    float _startVolume = 0.0f;
    platform::CancellationTokenSource _fades;
    platform::SubscriptionBag _subscriptions;
};

// The running battle's elapsed scaled game time in whole seconds (halves to even); paused time does
// not count.
class ILevelDuration {
public:
    virtual ~ILevelDuration() = default;
    [[nodiscard]] virtual int LevelDuration() const = 0;
};

class LevelTimer final : public ILevelDuration, public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<ILevelDuration>;
    using Inject = platform::di::Inject<GameplayStateController&, platform::Clock&>;
    LevelTimer(GameplayStateController& state, platform::Clock& clock) : _gameplayStateController(state), _clock(clock) {}

    void Initialize() override;
    void Dispose() override;
    [[nodiscard]] int LevelDuration() const override;

private:
    GameplayStateController& _gameplayStateController;
    platform::Clock& _clock;
    double _startLevelTimestamp = 0.0;
    platform::SubscriptionId _started = 0;
};

}  // namespace brevok::Gameplays
