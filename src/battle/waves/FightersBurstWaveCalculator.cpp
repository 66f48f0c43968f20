/*
 * Divides the wave length by the fighters' speed relative to meta speed times building scale:
 * speed 2 with meta and scale 1 gives 0.25 / 2 = 0.125.
 */
#include "battle/waves/FightersBurstWaveCalculator.h"

#include "app/types/EUpgradeType.h"
#include "battle/buildings/Building.h"
#include "battle/stats/StatsController.h"

namespace brevok::Gameplays {

float FightersBurstWaveCalculator::GetBurstDelay(const Building& building) const {
    const float speed = building.FightersSpeed();
    const float meta = _stats.GetCachedMetaStats(building.Owner(), app::EUpgradeType::Speed);
    return BURST_WAVES_LEN / (speed / (meta * building.LossyScale()));
}

}  // namespace brevok::Gameplays
