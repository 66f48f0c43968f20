// Ids of one stage attempt and one cycle of stages ("region_rush_unique_stage_id",
// "region_rush_unique_cycle_id"): read when saved, else drawn from 0 to 2147483646 and written at
// once. Every reset draws a new stage id, a full reset also a new cycle id.
#pragma once

#include "platform/di/Inject.h"
#include "pvp/region_rush/model/IRegionRushSystem.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RegionRush {

class RegionRushRandom;

class RegionRushUniqueIdSystem final : public BaseRegionRushSystem {
public:
    static constexpr const char* StageIdKey = "region_rush_unique_stage_id";
    static constexpr const char* CycleIdKey = "region_rush_unique_cycle_id";

    using Inject = platform::di::Inject<platform::ISettingsStore&, RegionRushRandom&>;
    RegionRushUniqueIdSystem(platform::ISettingsStore& store, RegionRushRandom& random);
    RegionRushUniqueIdSystem(const RegionRushUniqueIdSystem&) = delete;
    RegionRushUniqueIdSystem& operator=(const RegionRushUniqueIdSystem&) = delete;

    [[nodiscard]] int UniqueStageId() const { return _uniqueStageId; }
    [[nodiscard]] int UniqueCycleId() const { return _uniqueCycleId; }

protected:
    void ResetRequested(bool isFullReset) override;

private:
    int Create(const char* key);

    platform::ISettingsStore& _store;
    RegionRushRandom& _random;
    int _uniqueStageId = 0;
    int _uniqueCycleId = 0;
};

}  // namespace brevok::RegionRush
