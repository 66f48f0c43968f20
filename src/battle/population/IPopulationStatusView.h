// The building's growth marker as the population sees it: told every frame whether production
// runs faster or slower than the owner's base speed, or is paused. Implemented by the presentation.
#pragma once

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

class IPopulationStatusView {
public:
    virtual ~IPopulationStatusView() = default;
    // Called every frame; the view acts only when its state changes.
    virtual void UpdateStatus(app::PlayerType owner, float baseSpawnSpeed, float currentSpawnSpeed,
                              bool isActive, bool canSpawn) = 0;
};

}  // namespace brevok::Gameplays
