/*
 * Fills the array of systems from the constructor's references; the position in the initializer
 * sets the order in which the systems are visited.
 */
#include "pvp/region_rush/flow/RegionRushSystems.h"

#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/model/RegionRushTimerSystem.h"
#include "pvp/region_rush/model/RegionRushUniqueIdSystem.h"
#include "pvp/region_rush/rivals/RegionRushBotSimulator.h"
#include "pvp/region_rush/stages/RegionRushCurrencyByLevelRewardsSystem.h"
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"
#include "pvp/region_rush/stages/RegionRushRewardsSystem.h"

namespace brevok::RegionRush {

// Storing each address as an IRegionRushSystem pointer needs the complete types included above.
// The systems are not owned and must outlive this object.
RegionRushSystems::RegionRushSystems(RegionRushPlayerWinStreakSystem& winStreak, RegionRushTimerSystem& timer,
                                     RegionRushUniqueIdSystem& ids, RegionRushStateSystem& state,
                                     RegionRushRewardsSystem& rewards,
                                     RegionRushCurrencyByLevelRewardsSystem& soft,
                                     RegionRushBotSimulatorTimerSystem& botTimer,
                                     RegionRushBotSimulatorSystem& bots)
    : _systems{&winStreak, &timer, &ids, &state, &rewards, &soft, &botTimer, &bots} {}

}  // namespace brevok::RegionRush
