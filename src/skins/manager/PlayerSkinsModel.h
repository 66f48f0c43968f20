// One owner's building, fighter and leader skins with their upgrade levels, and the maps of every
// owner's skins and colours that the skins manager keeps and the level skins providers fill.
#pragma once

#include <map>

#include "app/types/PlayerType.h"
#include "battle/stats/ColorPalette.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Skins {

struct PlayerSkinsModel {
    const brevok::Skins::BuildingSkin* BuildingSkin = nullptr;
    int BuildingSkinLevel = 0;
    const brevok::Skins::FighterSkin* FighterSkin = nullptr;
    int FighterSkinLevel = 0;
    const brevok::Skins::LeaderSkin* LeaderSkin = nullptr;
    int LeaderSkinLevel = 0;
};

using PlayerSkinsDictionary = std::map<app::PlayerType, PlayerSkinsModel>;
using PlayerColorSkinsDictionary = std::map<app::PlayerType, Gameplays::PlayerColorSkinModel>;

}  // namespace brevok::Skins
