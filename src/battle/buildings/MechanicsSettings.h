// The battle mechanics a level template places: on a building (a turret, a shield, a propaganda
// with its linked buildings, a bonus of extra fighters) and on a stage (speed zones). The battle
// keeps them as read; the battle rules make the mechanics from them. Each names a config asset by
// id; Place says where in which file it was read, for the messages of what is later found wrong.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace brevok::Gameplays {

struct MechanicCarrierSettings {
    std::string Config;
    // "levels/campaign/level_08: stages[0].buildings[2].turret"
    std::string Place;
};

struct PropagandaCarrierSettings : MechanicCarrierSettings {
    // Names of buildings of the same stage, each at most once.
    std::vector<std::string> Links;
};

struct BonusCarrierSettings : MechanicCarrierSettings {
    // The bonus when the template sets one; else the config's.
    std::optional<int> Amount;
};

struct BuildingMechanicsSettings {
    std::optional<MechanicCarrierSettings> Turret;
    std::optional<MechanicCarrierSettings> Shield;
    std::optional<PropagandaCarrierSettings> Propaganda;
    std::optional<BonusCarrierSettings> Bonus;
};

struct SpeedZoneSettings : MechanicCarrierSettings {
    glm::vec2 Position{0.0f, 0.0f};
    // World units, above 0.
    float Radius = 1.0f;
    // The change of speed in percent when the template sets one (above -100); else the config's.
    std::optional<float> Percentage;
};

}  // namespace brevok::Gameplays
