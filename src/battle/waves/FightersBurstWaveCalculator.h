// The pacing of a send's waves: faster fighters leave at shorter intervals, so waves keep their
// spacing on the lane.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class Building;
class StatsController;

class FightersBurstWaveCalculator final {
public:
    static constexpr int UNITS_PER_WAVE = 5;
    static constexpr float BURST_WAVES_LEN = 0.25f;

    using Inject = platform::di::Inject<StatsController&>;
    explicit FightersBurstWaveCalculator(StatsController& stats) : _stats(stats) {}

    // Seconds of scaled time between two waves of the building.
    [[nodiscard]] float GetBurstDelay(const Building& building) const;

private:
    StatsController& _stats;
};

}  // namespace brevok::Gameplays
