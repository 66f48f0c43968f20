// One owner's power in a snapshot (or everyone else's): forces, buildings, production. A value; the
// difference of two is taken field by field.
#pragma once

#include "app/types/PlayerType.h"

namespace brevok::Bots {

class BotSimulationState;

struct StatePlayerPowerData {
    float Forces = 0.0f;
    int Buildings = 0;
    float Spawn = 0.0f;

    [[nodiscard]] static StatePlayerPowerData GetPlayerPowerData(const BotSimulationState& state,
                                                                 app::PlayerType owner);
    [[nodiscard]] static StatePlayerPowerData GetNotPlayerPowerData(const BotSimulationState& state,
                                                                    app::PlayerType owner);

    friend StatePlayerPowerData operator-(const StatePlayerPowerData& a, const StatePlayerPowerData& b) {
        return {a.Forces - b.Forces, a.Buildings - b.Buildings, a.Spawn - b.Spawn};
    }
};

}  // namespace brevok::Bots
