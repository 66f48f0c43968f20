// One air drop: the building the fighters fly into and how many they are. Invincible is the caller's
// note; the delivery does not read it.
#pragma once

namespace brevok::Gameplays {
class Building;
}

namespace brevok::Gameplays::Reinforcements {

struct ReinforcementData {
    Building* Target = nullptr;
    int Fighters = 0;
    bool Invincible = false;
};

}  // namespace brevok::Gameplays::Reinforcements
