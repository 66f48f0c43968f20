/*
 * Fills the power record from the snapshot's own queries, for one owner or for everybody else, so
 * that the two results can be subtracted to compare them.
 */
#include "bots/state/StatePlayerPowerData.h"

#include "bots/state/BotSimulationState.h"

namespace brevok::Bots {

StatePlayerPowerData StatePlayerPowerData::GetPlayerPowerData(const BotSimulationState& state,
                                                              app::PlayerType owner) {
    // The values go in by position, so their order must follow the struct's: forces, buildings,
    // spawn.
    return {state.GetMyForces(owner, true, true), state.GetMyBuildingsCount(owner), state.GetMySpawn(owner)};
}

StatePlayerPowerData StatePlayerPowerData::GetNotPlayerPowerData(const BotSimulationState& state,
                                                                 app::PlayerType owner) {
    return {state.GetNotMyForces(owner, true, true), state.GetNotMyBuildingsCount(owner),
            state.GetNotMySpawn(owner)};
}

}  // namespace brevok::Bots
