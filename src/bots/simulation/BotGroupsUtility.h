// The group side of one simulation step: collisions between opposing groups.
#pragma once

#include <glm/vec2.hpp>

#include "bots/state/SimulationBotPresetData.h"

namespace brevok::Bots {
class BotSimulationState;
struct GroupModel;
}  // namespace brevok::Bots

namespace brevok::Bots::Extensions {

class BotGroupsUtility {
public:
    // Collisions, only when the settings ask for them.
    static void CalculateGroupsMoving(BotSimulationState& state, const SimulationBotPresetData& settings,
                                      float time, float step);
    static void ConsiderGroupToGroupIntersection(BotSimulationState& state, float time, float step);
    // A group collides with the other's whole lane stream, not only its head.
    [[nodiscard]] static bool WillCollide_ByClosestDistance(const GroupModel& a, const GroupModel& b,
                                                            float time, float radius);
    [[nodiscard]] static float DistancePointToLineSegment(glm::vec2 start, glm::vec2 end, glm::vec2 point);
};

}  // namespace brevok::Bots::Extensions
