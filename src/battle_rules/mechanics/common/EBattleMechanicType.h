// The kinds of battle mechanics a level can place.
#pragma once

namespace brevok::Gameplays::BattleMechanics {

enum class EBattleMechanicType : int {
    NONE = 0,
    TURRET_BUILDING = 10,
    PROPAGANDA_BUILDING = 20,
    ADDITIONAL_FIGHTERS_IN_BUILDING = 30,
    SHIELD_ON_BUILDING = 40,
    SPEED_DOWN_ZONE = 50,
    SPEED_UP_ZONE = 51,
};

}  // namespace brevok::Gameplays::BattleMechanics
