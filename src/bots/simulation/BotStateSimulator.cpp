/*
 * Turns a bot command into flying groups and then advances the state in fixed time steps.
 * ExecuteCommand comes first: Move stamps the new groups with the state's current Timestamp, and
 * TraceState then moves that Timestamp on. IsTargetReached only reads the state and tells whether
 * a simulated group of the command has arrived. All of them share the one BotSimulationState
 * passed in.
 */
#include "bots/simulation/BotStateSimulator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/types/PlayerTypeExtensions.h"
#include "bots/simulation/BotBuildingsUtility.h"
#include "bots/simulation/BotGroupsUtility.h"
#include "bots/state/BotSimulationState.h"

namespace brevok::Bots {

namespace {

std::string OwnerName(app::PlayerType owner) {
    const auto value = static_cast<std::size_t>(owner);
    return value < app::PlayerTypeExtensions::ALL_PLAYERS_NAMES.size()
               ? std::string(app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[value])
               : std::to_string(value);
}

// Decides both what ExecuteCommand sends and what IsTargetReached accepts, so a new sending kind
// has to be listed here.
bool IsSending(ECommandType type) {
    return type == ECommandType::Attack_Neutral || type == ECommandType::Attack_Player ||
           type == ECommandType::Attack_EnemyBot || type == ECommandType::Defence;
}

}  // namespace

int BotStateSimulator::CalculateSendPopulation(int population, bool isPartialMove) {
    if (population < 1) {
        return 0;
    }
    // Half is rounded down but at least one fighter goes: 7 gives 3, and 1 gives 0, which is
    // raised to 1.
    int n = isPartialMove ? static_cast<int>(std::floor(static_cast<float>(population) * 0.5f)) : population;
    if (n < 2) {
        n = 1;
    }
    return std::min(n, population);
}

int BotStateSimulator::ExecuteCommand(BotSimulationState& state, const BotCommand& command) {
    return IsSending(command.Type) ? Move(state, command) : 0;
}

int BotStateSimulator::Move(BotSimulationState& state, const BotCommand& command) {
    int refused = 0;
    const int before = state.GroupsCount;
    int added = 0;
    for (int i = 0; i < command.SourcesCount; ++i) {
        const int sourceId = command.SourceAt(i);
        BuildingModel& source = state.Buildings[static_cast<std::size_t>(sourceId)];
        for (int g = 0; g < before + added; ++g) {
            GroupModel& group = state.Groups[static_cast<std::size_t>(g)];
            // The first group found from this source gets no further fighters, since the new order
            // replaces what it still had to emit. This runs before the size check, so it happens
            // even when the source has nothing to send.
            if (group.Source == sourceId) {
                group.TargetAmount = 0;
                break;
            }
        }
        // The cast drops the fraction, so a population of 0.9 sends nothing.
        const int w =
            CalculateSendPopulation(static_cast<int>(source.CurrentPopulation), command.IsPartialMove);
        if (w == 0) {
            continue;
        }
        // The loop goes on after a refusal so that each further source without a slot is counted
        // too.
        if (before + added >= BotSimulationState::GROUPS_CAPACITY) {
            ++refused;
            continue;
        }
        // Sends larger than one burst scale up the first wave. With w = 30, 20 units per burst and
        // 5 per wave, f is 1.5 and b is 7 (7.5 truncated), leaving 23 in TargetAmount.
        const float f =
            std::max(static_cast<float>(w) / static_cast<float>(source.StateInfo.MaxUnitsPerBurst), 1.0f);
        const int b = std::min(
            w, static_cast<int>(f * static_cast<float>(std::min(w, source.StateInfo.MaxUnitsPerWave))));
        const BuildingModel& target = state.Buildings[static_cast<std::size_t>(command.Target)];
        GroupModel& group = state.Groups[static_cast<std::size_t>(before + added)];
        group.IsSimulation = true;
        group.Owner = source.Owner;
        group.CreationTimestamp = state.Timestamp;
        group.LastBurstTimestamp = state.Timestamp;
        group.Source = sourceId;
        group.SourcePoint = source.Position;
        group.Target = command.Target;
        group.TargetPoint = target.Position;
        group.StateInfo = source.StateInfo;
        group.SpawnAmountFactor = f;
        group.Amount = b;
        group.TargetAmount = std::max(w - b, 0);
        // Only the first wave leaves now; the other w - b fighters stay in the source's population
        // until they are emitted.
        source.CurrentPopulation -= static_cast<float>(b);
        source.LastActionTimestamp = state.Timestamp;
        ++added;
    }
    // Written once at the end; until then before + added is the running count and the next free
    // slot.
    state.GroupsCount += added;
    return refused;
}

bool BotStateSimulator::IsTargetReached(app::PlayerType owner, const BotSimulationState& state, float time,
                                        const BotCommand& command) {
    if (command.Type == ECommandType::Wait) {
        return true;
    }
    if (!IsSending(command.Type)) {
        throw std::out_of_range("Command type '" + std::string(ToString(command.Type)) +
                                "' is not supported for player '" + OwnerName(owner) + "'");
    }
    for (int g = 0; g < state.GroupsCount; ++g) {
        const GroupModel& group = state.Groups[static_cast<std::size_t>(g)];
        if (group.Owner != owner || !group.IsSimulation || group.Target != command.Target ||
            group.Amount == 0) {
            continue;
        }
        const float progress = group.GetFlyProgress(time);
        // A NaN progress counts as arrived; the test is written so that only a real value below 1
        // is skipped.
        if (!(progress >= 1.0f) && !std::isnan(progress)) {
            continue;
        }
        for (int i = 0; i < command.SourcesCount; ++i) {
            if (command.SourceAt(i) == group.Source) {
                return true;
            }
        }
    }
    return false;
}

float BotStateSimulator::TraceState(app::PlayerType owner, std::span<const BuildingStateInfo> infos,
                                    BotSimulationState& state, const SimulationBotPresetData& settings,
                                    float duration, float step) {
    // A zero step would never let the loop below end, and a NaN step would spoil Timestamp.
    if (std::isnan(duration) || duration < 0.0f || !std::isfinite(step) || step <= 0.0f) {
        return state.Timestamp;
    }
    float accumulated = 0.0f;
    // The first step runs before the test, so a duration of 0 still plays one step; duration 1
    // with step 0.5 plays three.
    do {
        TraceState(owner, infos, state, settings, step);
        accumulated += step;
    } while (accumulated <= duration);
    return state.Timestamp;
}

float BotStateSimulator::TraceState(app::PlayerType, std::span<const BuildingStateInfo> infos,
                                    BotSimulationState& state, const SimulationBotPresetData& settings,
                                    float step) {
    // All phases are given t, the end of the step, while Timestamp still holds its start.
    // Collisions come first, so fighters lost in the air are gone before arrivals are settled.
    const float t = state.Timestamp + step;
    Extensions::BotGroupsUtility::CalculateGroupsMoving(state, settings, t, step);
    Extensions::BotBuildingsUtility::CalculateBuildingsToGroupAmount(state, t);
    Extensions::BotBuildingsUtility::CalculateGroupToBuildingsAmount(infos, state, t, step);
    Extensions::BotBuildingsUtility::UpdateSpawnBuildings(state, t, step);
    state.Timestamp = t;
    return t;
}

}  // namespace brevok::Bots
