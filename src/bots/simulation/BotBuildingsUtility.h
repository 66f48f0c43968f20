// The building side of one simulation step: bursts leaving sources, arrivals at targets, captures
// and production.
#pragma once

#include <span>

#include "bots/state/BuildingStateInfo.h"

namespace brevok::Bots {
class BotSimulationState;
struct BuildingModel;
struct GroupModel;
}  // namespace brevok::Bots

namespace brevok::Bots::Extensions {

class BotBuildingsUtility {
public:
    static constexpr float PRODUCTION_PAUSE_SECONDS = 0.5f;

    static void CalculateBuildingsToGroupAmount(BotSimulationState& state, float time);
    static void CalculateGroupToBuildingsAmount(std::span<const BuildingStateInfo> infos,
                                                BotSimulationState& state, float time, float step);
    static void ChangeOwnerForBuilding(std::span<const BuildingStateInfo> infos, BuildingModel& target,
                                       const GroupModel& group, int arrivals);
    static void UpdateSpawnBuildings(BotSimulationState& state, float time, float step);
};

}  // namespace brevok::Bots::Extensions
