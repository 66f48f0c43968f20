// The fighter spawner as this half of the battle sees it: it announces every fighter it puts in
// play and takes out of it. Bound by the spawner (built with fighter movement); faked in tests.
#pragma once

#include "battle/fighters/FighterSpawnInfo.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class IFightersSpawner {
public:
    virtual ~IFightersSpawner() = default;

    // After a fighter was taken from the pool, initialised and activated.
    platform::Event<const FighterSpawnInfo&> Spawned;
    // When a fighter leaves the active list, before it returns to the pool.
    platform::Event<const FighterSpawnInfo&> Despawned;
};

}  // namespace brevok::Gameplays
