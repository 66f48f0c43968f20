// One building of a bot snapshot. A plain value.
#pragma once

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "bots/state/BuildingStateInfo.h"

namespace brevok::Bots {

struct BuildingModel {
    // Index in the stage's building list.
    int Id = 0;
    app::PlayerType Owner = app::PlayerType::Neutral;
    glm::vec2 Position{0.0f, 0.0f};
    BuildingStateInfo StateInfo;
    // How attractive the building is to the bot that took the snapshot.
    float InterestWeight = 1.0f;
    // Fractional during simulation.
    float CurrentPopulation = 0.0f;
    // Game time of the last send, burst or arrival; production waits 0.5 s after it.
    float LastActionTimestamp = 0.0f;
};

}  // namespace brevok::Bots
