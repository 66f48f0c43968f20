/*
 * Derives a group's place on its lane from the time alone, so the model stores no current
 * position.
 */
#include "bots/state/GroupModel.h"

#include <glm/geometric.hpp>

namespace brevok::Bots {

float GroupModel::GetFlyProgress(float t) const {
    // The two points must differ, as their distance is the divisor. At speed 2 on a lane of length
    // 10, 3 seconds of flight give 0.6.
    return (t - CreationTimestamp) * StateInfo.FighterSpeed / glm::distance(SourcePoint, TargetPoint);
}

glm::vec2 GroupModel::GetFlyPoint(float t) const {
    return SourcePoint + (TargetPoint - SourcePoint) * GetFlyProgress(t);
}

}  // namespace brevok::Bots
