/*
 * Takes the angle of the difference vector with atan2 and converts it from radians to degrees.
 */
#include "battle_rules/mechanics/helpers/TransformsHelper.h"

#include <cmath>

namespace brevok::Gameplays::BattleMechanics {

float TransformsHelper::GetAngle2D(glm::vec2 from, glm::vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
}

}  // namespace brevok::Gameplays::BattleMechanics
