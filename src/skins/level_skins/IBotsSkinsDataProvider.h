// The bots' own skins as the level skins see them: drawn from the skin groups of the campaign stage
// of a level number, without the player's own skin or colour where the group says so. Bound by the
// composition to the bots' skins provider; faked in tests. Main thread.
#pragma once

#include <span>

#include "app/types/PlayerType.h"
#include "skins/manager/PlayerSkinsModel.h"

namespace brevok::Skins {

class IBotsSkinsDataProvider {
public:
    virtual ~IBotsSkinsDataProvider() = default;
    // Stores a model for each given bot, replacing earlier entries.
    virtual void FillSkins(PlayerSkinsDictionary& skins, std::span<const app::PlayerType> bots,
                           int levelNumber) = 0;
    // Stores each given bot's colour skin with its palette under the style; nothing without bots.
    virtual void FillColorSkins(PlayerColorSkinsDictionary& colors, std::span<const app::PlayerType> bots,
                                const StyleSkin* style, int levelNumber) = 0;
};

}  // namespace brevok::Skins
