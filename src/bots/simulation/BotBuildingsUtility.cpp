/*
 * Advances the buildings of a simulated battle in place, with separate passes for departures,
 * arrivals and production. A group's TargetAmount counts units still to leave its source and
 * Amount those under way, so units move from population to TargetAmount's burst, then to Amount
 * and the target. Departures and arrivals stamp LastActionTimestamp, which production reads to
 * hold off for a while.
 */
#include "bots/simulation/BotBuildingsUtility.h"

#include <algorithm>
#include <cmath>

#include "bots/state/BotSimulationState.h"

namespace brevok::Bots::Extensions {

void BotBuildingsUtility::CalculateBuildingsToGroupAmount(BotSimulationState& state, float time) {
    for (int g = 0; g < state.GroupsCount; ++g) {
        GroupModel& group = state.Groups[static_cast<std::size_t>(g)];
        const float ready = (time - group.LastBurstTimestamp) / group.StateInfo.BurstDelay;
        // A zero delay with no time elapsed gives 0/0, a NaN, which counts as ready.
        if (!std::isnan(ready) && ready < 1.0f) {
            continue;
        }
        BuildingModel& source = state.Buildings[static_cast<std::size_t>(group.Source)];
        if (source.Owner != group.Owner || !(source.CurrentPopulation > 0.0f)) {
            continue;
        }
        // With TargetAmount 20, population 12.7, a wave limit of 5 and factor 1, left is 12 and a
        // is 5: the population falls to 7.7 and TargetAmount becomes 7. The cut from 20 to 12 is
        // lasting, even if the source grows again.
        int left = group.TargetAmount;
        if (source.CurrentPopulation < static_cast<float>(group.TargetAmount)) {
            left = static_cast<int>(source.CurrentPopulation);
        }
        if (left < 1) {
            continue;
        }
        const int a = std::min(
            left, static_cast<int>(group.SpawnAmountFactor *
                                   static_cast<float>(std::min(left, group.StateInfo.MaxUnitsPerWave))));
        source.CurrentPopulation -= static_cast<float>(a);
        source.LastActionTimestamp = time;
        group.Amount += a;
        group.TargetAmount = left - a;
        group.LastBurstTimestamp = time;
    }
}

void BotBuildingsUtility::CalculateGroupToBuildingsAmount(std::span<const BuildingStateInfo> infos,
                                                          BotSimulationState& state, float time, float step) {
    for (int g = 0; g < state.GroupsCount; ++g) {
        GroupModel& group = state.Groups[static_cast<std::size_t>(g)];
        if (group.Amount == 0 || !group.IsReachedEnd(time)) {
            continue;
        }
        // A step longer than the burst delay lands several bursts: step 1.0 and delay 0.5 double a
        // burst of 5 to 10, capped by Amount. Shorter steps still land one whole burst.
        float k = step / group.StateInfo.BurstDelay;
        k = std::isnan(k) ? 1.0f : std::max(k, 1.0f);
        const int burst = std::min(
            group.Amount,
            static_cast<int>(group.SpawnAmountFactor *
                             static_cast<float>(std::min(group.Amount, group.StateInfo.MaxUnitsPerWave))));
        const int m = std::min(static_cast<int>(k * static_cast<float>(burst)), group.Amount);
        group.Amount -= m;
        BuildingModel& target = state.Buildings[static_cast<std::size_t>(group.Target)];
        if (target.Owner == group.Owner) {
            target.CurrentPopulation += static_cast<float>(m);
        } else if (target.CurrentPopulation >= static_cast<float>(m)) {
            target.CurrentPopulation -= static_cast<float>(m);
        } else {
            ChangeOwnerForBuilding(infos, target, group, m);
        }
        target.LastActionTimestamp = time;
    }
}

void BotBuildingsUtility::ChangeOwnerForBuilding(std::span<const BuildingStateInfo>, BuildingModel& target,
                                                 const GroupModel& group, int arrivals) {
    target.Owner = group.Owner;
    // The captured building takes over the group's state info, so its later production follows the
    // new owner's rate and limit.
    target.StateInfo = group.StateInfo;
    target.CurrentPopulation = static_cast<float>(arrivals) - target.CurrentPopulation;
}

void BotBuildingsUtility::UpdateSpawnBuildings(BotSimulationState& state, float time, float step) {
    for (int i = 0; i < state.BuildingsCount; ++i) {
        BuildingModel& building = state.Buildings[static_cast<std::size_t>(i)];
        if (time < building.LastActionTimestamp + PRODUCTION_PAUSE_SECONDS) {
            continue;
        }
        // Clamping at zero keeps a population above the limit unchanged: with limit 20, 25 stays
        // 25, while 19.5 grows by at most 0.5.
        const float room =
            std::max(static_cast<float>(building.StateInfo.SpawnLimit) - building.CurrentPopulation, 0.0f);
        building.CurrentPopulation += std::min(building.StateInfo.SpawnRate * step, room);
    }
}

}  // namespace brevok::Bots::Extensions
