// The race's day: when the current stage started and the local midnight that ends its day
// ("region_rush_start_stage_time", "region_rush_next_reset_time" as sortable date-time text,
// "region_rush_reset_requested_by_timer" 0/1). Ticked every frame: once the local time reaches the
// next reset it sets the reset-requested flag and raises ResetTimerRequested when something of the
// race is open, and while active moves the next reset to the following midnight. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "app/time/DateTime.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "pvp/region_rush/model/IRegionRushSystem.h"

namespace platform {
class ISettingsStore;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::RegionRush {

class RegionRushEventsProvider;
class RegionRushStateSystem;
class RegionRushStageController;
class RegionRushRewardsProvider;

class RegionRushTimerSystem final : public BaseRegionRushSystem, public platform::di::ITickable {
public:
    static constexpr const char* NextResetTimeKey = "region_rush_next_reset_time";
    static constexpr const char* StartStageTimeKey = "region_rush_start_stage_time";
    static constexpr const char* ResetRequestedKey = "region_rush_reset_requested_by_timer";

    using Inject = platform::di::Inject<platform::ISettingsStore&, const Dravik::AppInfo::IDateTimeProvider&,
                                        RegionRushEventsProvider&, const RegionRushStateSystem&,
                                        const RegionRushStageController&, const RegionRushRewardsProvider&>;
    RegionRushTimerSystem(platform::ISettingsStore& store, const Dravik::AppInfo::IDateTimeProvider& clock,
                          RegionRushEventsProvider& events, const RegionRushStateSystem& state,
                          const RegionRushStageController& stages, const RegionRushRewardsProvider& rewards);
    RegionRushTimerSystem(const RegionRushTimerSystem&) = delete;
    RegionRushTimerSystem& operator=(const RegionRushTimerSystem&) = delete;

    void Tick() override;

    [[nodiscard]] app::DateTime StartStageTime() const { return _startStageTime; }
    [[nodiscard]] app::DateTime NextResetTime() const { return _nextResetTime; }
    [[nodiscard]] bool IsResetRequested() const { return _isResetRequested; }
    // The start of tomorrow, local: today's date plus one day at 00:00.
    [[nodiscard]] app::DateTime GetNextResetTime() const;
    [[nodiscard]] std::string GetNextResetTimeString() const;
    // Whole seconds since the stage start, truncated toward zero.
    [[nodiscard]] int GetSecondsFromStartEvent() const;
    // Ticks until the next reset; 0 when it has passed.
    [[nodiscard]] std::int64_t GetEstimatedFinishTime() const;

    void SetNextResetTime(const app::DateTime& time);
    void ChangeResetRequestedState(bool requested);

protected:
    void StartRequested() override;
    void ResetRequested(bool isFullReset) override;

private:
    void Save();

    platform::ISettingsStore& _store;
    const Dravik::AppInfo::IDateTimeProvider& _clock;
    RegionRushEventsProvider& _events;
    const RegionRushStateSystem& _state;
    const RegionRushStageController& _stages;
    const RegionRushRewardsProvider& _rewards;
    app::DateTime _nextResetTime;
    app::DateTime _startStageTime;
    bool _isResetRequested = false;
};

}  // namespace brevok::RegionRush
