// Visual skill effects a building can show. Values appear in content, so they never change.
#pragma once

namespace brevok::Gameplays {

enum class EBuildingEffectType {
    NONE = 0,
    LEADER_INVINCIBILITY = 90,
    LEADER_PRODUCTION_BOOST = 120,
    LEADER_BERSERKER = 130,
    LEADER_FREEZE = 140,
    LEADER_POISON = 150,
    IRON_DEFENCE = 200,
    OVERFLOW = 210,
    CARNAGE = 230
};

}  // namespace brevok::Gameplays
