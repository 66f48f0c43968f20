// One link of the damage chain that battle modifiers, mechanics and abilities bind: it gets the
// running damage to a building and returns the new one (unchanged when it does not apply). A link
// whose rule lasts a while (an owner's berserker, a building's iron defence) reads it from the
// battle's timed effects (StatsController::FindTimedEffect, by owner or building, no map of its
// own), and numbers from the stat cells; the effect ends in the step's stats phase. Links run on
// every arrival: they allocate nothing.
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
