// The rebirth skill: given a dying fighter, it may bring it back. Bound by the skills; without one no
// fighter is reborn. Asked at every kill, inside the step: what it reads of the owner or fighter
// (a chance, an effect running on either) comes from the stat cells and timed effects of
// StatsController, and it allocates nothing.
#pragma once

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

class Fighter;

class IRebornAfterDieResolver {
public:
    virtual ~IRebornAfterDieResolver() = default;
    virtual bool TryReborn(Fighter& fighter, app::PlayerType killerOwner) = 0;
};

}  // namespace brevok::Gameplays
