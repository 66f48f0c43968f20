// The zero-based index of the current stage ("region_rush_stage_number"). Not a reset system: the
// flow sets it to 0 where a race starts over and advances it after a collected stage.
#pragma once

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RegionRush {

class RegionRushConfigWrapper;

class RegionRushStageController final {
public:
    static constexpr const char* Key = "region_rush_stage_number";

    using Inject = platform::di::Inject<platform::ISettingsStore&, const RegionRushConfigWrapper&>;
    RegionRushStageController(platform::ISettingsStore& store, const RegionRushConfigWrapper& config);
    RegionRushStageController(const RegionRushStageController&) = delete;
    RegionRushStageController& operator=(const RegionRushStageController&) = delete;

    [[nodiscard]] int CurrentStageIndex() const { return _stageIndex; }
    // index + 1 is below the stage count.
    [[nodiscard]] bool CanIncreaseStage() const;
    // Adds one and writes it when possible.
    bool TryIncreaseStage();
    void ResetStage() { ChangeStageNumber(0); }
    void ChangeStageNumber(int index);
    void Save();
    void Load();

private:
    platform::ISettingsStore& _store;
    const RegionRushConfigWrapper& _config;
    int _stageIndex = 0;
};

}  // namespace brevok::RegionRush
