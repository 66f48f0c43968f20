// An owner's selected skins as the battle's views read them: the building, fighter and leader skin
// ids and whether the owner has a leader skin with an ability. Bound by the composition over the skins
// manager; without one the views use the default look.
#pragma once

#include <string>

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

struct BattleSkinLook {
    std::string BuildingSkin;
    std::string FighterSkin;
    // Empty without a leader skin.
    std::string LeaderSkin;
    bool HasLeaderSkin = false;
    bool LeaderHasAbility = false;
};

class IBattleSkinsSource {
public:
    virtual ~IBattleSkinsSource() = default;
    // The owner's skins; an owner without any gets the default skins.
    [[nodiscard]] virtual BattleSkinLook GetSkinLook(app::PlayerType owner) = 0;
};

}  // namespace brevok::Gameplays
