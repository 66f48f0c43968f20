// The player's steps in the current stage ("region_rush_win_streak_count"): a won battle adds one
// only while the race is active and started; every reset returns it to 0. A change raises
// WinStreakCountChanged on the hub, then writes the count; setting the same value does nothing.
#pragma once

#include "platform/di/Inject.h"
#include "pvp/region_rush/model/IRegionRushSystem.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RegionRush {

class RegionRushEventsProvider;
class RegionRushStateSystem;
class RegionRushStageController;
class RegionRushConfigWrapper;

class RegionRushPlayerWinStreakSystem final : public BaseRegionRushSystem {
public:
    static constexpr const char* Key = "region_rush_win_streak_count";

    using Inject = platform::di::Inject<platform::ISettingsStore&, RegionRushEventsProvider&,
                                        const RegionRushStateSystem&, const RegionRushStageController&,
                                        const RegionRushConfigWrapper&>;
    RegionRushPlayerWinStreakSystem(platform::ISettingsStore& store, RegionRushEventsProvider& events,
                                    const RegionRushStateSystem& state,
                                    const RegionRushStageController& stages,
                                    const RegionRushConfigWrapper& config);
    RegionRushPlayerWinStreakSystem(const RegionRushPlayerWinStreakSystem&) = delete;
    RegionRushPlayerWinStreakSystem& operator=(const RegionRushPlayerWinStreakSystem&) = delete;

    [[nodiscard]] int WinStreakCount() const { return _winStreakCount; }
    // One more step while active and started; otherwise nothing.
    void OnWinRequested();
    // The count reached the current stage's level count.
    [[nodiscard]] bool CanCollectStageRewards() const;
    void ChangeWinStreakCount(int value);

protected:
    void ResetRequested(bool) override { ChangeWinStreakCount(0); }

private:
    platform::ISettingsStore& _store;
    RegionRushEventsProvider& _events;
    const RegionRushStateSystem& _state;
    const RegionRushStageController& _stages;
    const RegionRushConfigWrapper& _config;
    int _winStreakCount = 0;
};

}  // namespace brevok::RegionRush
