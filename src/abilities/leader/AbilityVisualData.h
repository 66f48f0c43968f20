// How a leader's ability looks in the battle HUD: the ready and locked icons, the battle cry's
// portrait (image asset keys) and the description and battle-cry phrase (localization terms).
#pragma once

#include <string>

namespace brevok::Abilities {

struct AbilityVisualData {
    std::string ActiveIcon;
    std::string InactiveIcon;
    std::string Description;
    std::string ActivationLeader;
    std::string ActivationPhrase;
};

}  // namespace brevok::Abilities
