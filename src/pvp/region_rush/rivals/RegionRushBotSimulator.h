// The rivals' movement. The timer system raises TimePassed with the scaled frame time every frame
// while the race is active and started. The calculations move each unfinished rival by its factor
// times the stage's levels per minute, one LevelChanged and BotLevelChanged per whole step, and
// raise BotCompleted once per frame when any rival has finished. The simulator system follows the
// time from load or start until finish, writes the rivals only when a level changed (and on
// finish, pause and quit), and on every reset creates new rivals for the current stage. A frame
// without a level change allocates and writes nothing.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "pvp/region_rush/model/IRegionRushSystem.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"

namespace platform {
class Clock;
class FrameLoop;
}  // namespace platform

namespace brevok::RegionRush {

class RegionRushBotDataContainer;
class RegionRushBotDataController;
class RegionRushConfigWrapper;
class RegionRushStageController;
class RegionRushEventsProvider;
class RegionRushStateSystem;

class RegionRushBotSimulatorTimerSystem final : public BaseRegionRushSystem, public platform::di::ITickable {
public:
    using Inject = platform::di::Inject<const platform::Clock&, const RegionRushStateSystem&>;
    RegionRushBotSimulatorTimerSystem(const platform::Clock& clock, const RegionRushStateSystem& state)
        : _clock(clock), _state(state) {}
    RegionRushBotSimulatorTimerSystem(const RegionRushBotSimulatorTimerSystem&) = delete;
    RegionRushBotSimulatorTimerSystem& operator=(const RegionRushBotSimulatorTimerSystem&) = delete;

    void Tick() override;
    // Raises TimePassed(dt) when active and started; the tick's body, for tests and benches.
    void Advance(float deltaTime);

    platform::Event<float> TimePassed;

private:
    const platform::Clock& _clock;
    const RegionRushStateSystem& _state;
};

class RegionRushBotSimulatorCalculations final {
public:
    static constexpr float SecondToMinute = 60.0f;

    using Inject = platform::di::Inject<RegionRushBotDataContainer&, const RegionRushConfigWrapper&,
                                        const RegionRushStageController&, RegionRushEventsProvider&>;
    RegionRushBotSimulatorCalculations(RegionRushBotDataContainer& container,
                                       const RegionRushConfigWrapper& config,
                                       const RegionRushStageController& stages,
                                       RegionRushEventsProvider& events)
        : _container(container), _config(config), _stages(stages), _events(events) {}
    RegionRushBotSimulatorCalculations(const RegionRushBotSimulatorCalculations&) = delete;
    RegionRushBotSimulatorCalculations& operator=(const RegionRushBotSimulatorCalculations&) = delete;

    // Copies the current stage's values.
    void Setup();
    // Moves every rival by dt; true when some level changed.
    bool Simulate(float deltaTime);

    platform::Event<> BotCompleted;

private:
    bool SimulateBotProgress(class RegionRushLeaderboardDataWrapper& bot, float deltaTime);
    bool ApplyProgress(RegionRushLeaderboardDataWrapper& bot, float delta);
    bool TryMarkAsCompleted(RegionRushLeaderboardDataWrapper& bot, int levelsAmount);

    RegionRushBotDataContainer& _container;
    const RegionRushConfigWrapper& _config;
    const RegionRushStageController& _stages;
    RegionRushEventsProvider& _events;
    float _levelsPerMinute = 0.0f;
    int _levelsInStage = 1;
};

class RegionRushBotSimulatorSystem final : public BaseRegionRushSystem,
                                           public platform::di::IInitializable,
                                           public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<RegionRushBotSimulatorTimerSystem&, RegionRushBotDataController&,
                                        RegionRushBotSimulatorCalculations&, platform::FrameLoop*>;
    RegionRushBotSimulatorSystem(RegionRushBotSimulatorTimerSystem& timer, RegionRushBotDataController& data,
                                 RegionRushBotSimulatorCalculations& calculations, platform::FrameLoop* loop);
    RegionRushBotSimulatorSystem(const RegionRushBotSimulatorSystem&) = delete;
    RegionRushBotSimulatorSystem& operator=(const RegionRushBotSimulatorSystem&) = delete;

    // Writes the rivals on pause and quit.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsFollowing() const { return _timePassed != 0; }

protected:
    void LoadRequested() override { Follow(); }
    void StartRequested() override { Follow(); }
    void FinishRequested() override;
    void ResetRequested(bool isFullReset) override;

private:
    void Follow();
    void StopFollowing();
    void OnTimePassed(float deltaTime);

    RegionRushBotSimulatorTimerSystem& _timer;
    RegionRushBotDataController& _data;
    RegionRushBotSimulatorCalculations& _calculations;
    platform::FrameLoop* _loop = nullptr;
    platform::SubscriptionId _timePassed = 0;
    platform::SubscriptionId _pause = 0;
    platform::SubscriptionId _quit = 0;
};

}  // namespace brevok::RegionRush
