/*
 * Serves the campaign's level skins by delegating to two data providers, one for the neutral owner
 * and one for the bots; models need one of them per fill, while colours draw on both.
 */
#include "skins/level_skins/MainSagaLevelSkinsModeProvider.h"

#include "skins/level_skins/IBotsSkinsDataProvider.h"
#include "skins/level_skins/NeutralSkinsDataProvider.h"

namespace brevok::Skins {

void MainSagaLevelSkinsModeProvider::FillNeutralSkins(PlayerSkinsDictionary& skins) {
    _neutralSkinsDataProvider.FillNeutralSkins(skins);
}

void MainSagaLevelSkinsModeProvider::FillBotsSkins(PlayerSkinsDictionary& skins,
                                                   std::span<const app::PlayerType> bots, int levelNumber) {
    _botsSkinsDataProvider.FillSkins(skins, bots, levelNumber);
}

void MainSagaLevelSkinsModeProvider::FillColorSkins(PlayerColorSkinsDictionary& colors,
                                                    std::span<const app::PlayerType> bots,
                                                    const StyleSkin* style, int levelNumber) {
    // Both calls write into the same dictionary. The neutral colour does not depend on bots, so it
    // is requested even when the span is empty and the second call adds nothing.
    _neutralSkinsDataProvider.FillNeutralColorSkin(colors, style);
    _botsSkinsDataProvider.FillColorSkins(colors, bots, style, levelNumber);
}

}  // namespace brevok::Skins
