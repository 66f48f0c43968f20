// One building as the level template places it: a name for views and tools, position and world
// scale, the start owner, the lane shape, where its population numbers come from, the radius of its
// area (the trigger fighters enter and leave), the view's skin and the mechanics placed on it.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle/lanes/LaneOffsets.h"
#include "battle/buildings/MechanicsSettings.h"
#include "battle/population/PopulationStatsSource.h"

namespace brevok::Gameplays {

struct BuildingSettings {
    std::string Name;
    glm::vec2 Position{0.0f, 0.0f};
    float Scale = 1.0f;
    app::PlayerType StartOwner = app::PlayerType::Neutral;
    LaneOffsets Lanes;
    PopulationStatsSource PopulationStats;
    float ColliderRadius = 0.5f;
    std::string Skin;
    BuildingMechanicsSettings Mechanics;
};

}  // namespace brevok::Gameplays
