// One link of the damage chain that battle modifiers, mechanics and abilities bind: it gets the
// running damage to a building and returns the new one (unchanged when it does not apply).
#pragma once

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

class Building;

class IBuildingDamageModifier {
public:
    virtual ~IBuildingDamageModifier() = default;
    virtual float ModifyDamage(Building& building, app::PlayerType attacker, float damage) = 0;
};

}  // namespace brevok::Gameplays
