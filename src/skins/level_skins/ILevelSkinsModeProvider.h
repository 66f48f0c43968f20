// The level skins of one game mode: which skins the neutral buildings and the bots wear and which
// colour every non-player owner gets. The level skins provider forwards to the provider of the
// current mode. Main thread, at level load and bot set-up.
#pragma once

#include <span>

#include "app/types/PlayerType.h"
#include "battle/modes/EGameMode.h"
#include "skins/manager/PlayerSkinsModel.h"

namespace brevok::Skins {

class ILevelSkinsModeProvider {
public:
    virtual ~ILevelSkinsModeProvider() = default;
    [[nodiscard]] virtual Gameplays::EGameMode ProviderKey() const = 0;
    // Stores the Neutral owner's model.
    virtual void FillNeutralSkins(PlayerSkinsDictionary& skins) = 0;
    // Stores a model for each given bot; the Player entry, when present, is the player's choice.
    virtual void FillBotsSkins(PlayerSkinsDictionary& skins, std::span<const app::PlayerType> bots,
                               int levelNumber) = 0;
    // Stores a colour model for the given bots and any other owner the mode colours; the Player
    // entry, when present, is the player's colour.
    virtual void FillColorSkins(PlayerColorSkinsDictionary& colors, std::span<const app::PlayerType> bots,
                                const StyleSkin* style, int levelNumber) = 0;
};

}  // namespace brevok::Skins
