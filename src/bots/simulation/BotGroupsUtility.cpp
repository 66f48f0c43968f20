/*
 * Thins out opposing fighter groups that meet in flight during one step. CalculateGroupsMoving is
 * the gate; behind it, pairs of groups are tested by distance at the given time and cancel
 * fighters one for one. The groups are changed in place and GroupsCount stays as it is, so emptied
 * groups keep their slots.
 */
#include "bots/simulation/BotGroupsUtility.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "bots/state/BotSimulationState.h"

namespace brevok::Bots::Extensions {

void BotGroupsUtility::CalculateGroupsMoving(BotSimulationState& state,
                                             const SimulationBotPresetData& settings, float time,
                                             float step) {
    if (settings.IsConsiderGroupToGroupIntersection) {
        ConsiderGroupToGroupIntersection(state, time, step);
    }
}

void BotGroupsUtility::ConsiderGroupToGroupIntersection(BotSimulationState& state, float time, float) {
    for (int i = 0; i < state.GroupsCount; ++i) {
        GroupModel& a = state.Groups[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < state.GroupsCount; ++j) {
            GroupModel& b = state.Groups[static_cast<std::size_t>(j)];
            if (a.Owner == b.Owner) {
                continue;
            }
            if (WillCollide_ByClosestDistance(a, b, time, a.StateInfo.BurstWidth + b.StateInfo.BurstWidth)) {
                // Both sides lose the same number: 12 against 5 leaves 7 and 0.
                const int k = std::min(a.Amount, b.Amount);
                a.Amount -= k;
                b.Amount -= k;
            }
            if (a.Amount == 0) {
                break;
            }
        }
    }
}

bool BotGroupsUtility::WillCollide_ByClosestDistance(const GroupModel& a, const GroupModel& b, float time,
                                                     float radius) {
    if (a.IsReachedEnd(time) || b.IsReachedEnd(time)) {
        return false;
    }
    const glm::vec2 pa = a.GetFlyPoint(time);
    const glm::vec2 pb = b.GetFlyPoint(time);
    const float dA = DistancePointToLineSegment(a.SourcePoint, a.TargetPoint, pb);
    const float dB = DistancePointToLineSegment(b.SourcePoint, b.TargetPoint, pa);
    return radius >= std::min(dA, dB);
}

float BotGroupsUtility::DistancePointToLineSegment(glm::vec2 start, glm::vec2 end, glm::vec2 point) {
    const glm::vec2 segment = end - start;
    float u = glm::dot(point - start, segment) / glm::dot(segment, segment);
    // Coinciding ends give 0/0, a NaN that clamp would pass on; 1 then picks the end, which is
    // that same point. For (0,0) to (10,0), the point (13,4) has u = 1.3, clamped to 1, so the
    // distance is 5.
    u = std::isnan(u) ? 1.0f : std::clamp(u, 0.0f, 1.0f);
    return glm::length(start + segment * u - point);
}

}  // namespace brevok::Bots::Extensions
