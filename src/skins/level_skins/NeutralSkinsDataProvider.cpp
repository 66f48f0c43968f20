/*
 * Builds the neutral side's entries from the skins config, with the skin system's defaults filling
 * what the config does not cover.
 */
#include "skins/level_skins/NeutralSkinsDataProvider.h"

#include "skins/level_skins/SkinsConfig.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Skins {

using Quenby::SkinSystem::SkinType;

void NeutralSkinsDataProvider::FillNeutralSkins(PlayerSkinsDictionary& skins) {
    const BuildingSkin* building = _skinsConfig.NeutralBuildingSkin();
    if (building == nullptr) {
        // The config look-up has already logged the missing skin, so the default is taken without
        // another message.
        building = dynamic_cast<const BuildingSkin*>(_skinSystem.GetDefaultSkin(SkinType::Building));
    }
    skins[app::PlayerType::Neutral] = {
        building,
        0,
        dynamic_cast<const FighterSkin*>(_skinSystem.GetDefaultSkin(SkinType::Fighter)),
        0,
        dynamic_cast<const LeaderSkin*>(_skinSystem.GetDefaultSkin(SkinType::Leader)),
        0};
}

void NeutralSkinsDataProvider::FillNeutralColorSkin(PlayerColorSkinsDictionary& colors,
                                                    const StyleSkin* style) {
    // A missing neutral colour has no fallback skin here: CreateColorModel then stores an empty id
    // with the palette found for it.
    colors[app::PlayerType::Neutral] = _skinsConfig.CreateColorModel(_skinsConfig.NeutralColorSkin(), style);
}

}  // namespace brevok::Skins
