// Plays a one-shot effect on a fighter. Implemented by the presentation; without one bound the
// battle plays nothing.
#pragma once

#include "battle/fighters/EFighterFXEffect.h"

namespace brevok::Gameplays {

class Fighter;

class IFightersFXManager {
public:
    virtual ~IFightersFXManager() = default;
    virtual void PlayEffect(Fighter& fighter, EFighterFXEffect effect) = 0;
};

}  // namespace brevok::Gameplays
