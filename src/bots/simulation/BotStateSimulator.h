// Plays a bot command forward on a copy of a snapshot: the command's sources send (new groups
// leave), then whole time steps advance the copy: groups collide (when the preset asks), sources
// emit their remaining fighters in bursts, arrived groups reinforce, damage or capture their target,
// and buildings produce. A coarse model: straight flights, one set of figures per owner, whole steps.
// Static; works only on the state it is given, on the search's worker.
//
// The group array has 256 slots: a send that finds no free slot for a source adds nothing for it
// (the source keeps its population), so the simulator never writes past the array.
#pragma once

#include <span>

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"
#include "bots/state/BuildingStateInfo.h"
#include "bots/state/SimulationBotPresetData.h"

namespace brevok::Bots {

class BotSimulationState;

class BotStateSimulator {
public:
    // Sending kinds send (Move); every other type, Wait included, leaves the state as it is. Returns
    // the number of sources that found no free group slot (0 normally).
    static int ExecuteCommand(BotSimulationState& state, const BotCommand& command);
    // Throws std::out_of_range for a type other than Wait and the sending kinds.
    [[nodiscard]] static bool IsTargetReached(app::PlayerType owner, const BotSimulationState& state,
                                              float time, const BotCommand& command);
    // Whole steps until the accumulated time exceeds duration: floor(duration / step) + 1 steps; a
    // negative or NaN duration changes nothing. step must be positive and finite (presets are
    // checked when they load); otherwise nothing is traced. Returns the final Timestamp.
    static float TraceState(app::PlayerType owner, std::span<const BuildingStateInfo> infos,
                            BotSimulationState& state, const SimulationBotPresetData& settings,
                            float duration, float step);
    // One step.
    static float TraceState(app::PlayerType owner, std::span<const BuildingStateInfo> infos,
                            BotSimulationState& state, const SimulationBotPresetData& settings, float step);
    [[nodiscard]] static int CalculateSendPopulation(int population, bool isPartialMove);

private:
    static int Move(BotSimulationState& state, const BotCommand& command);
};

}  // namespace brevok::Bots
