/*
 * Feeds the shared bot skin drawing with the held mission's data in place of campaign data. Both
 * fill methods read the current setup from the battle context on each call and pass its groups and
 * generation level to the base class. The level override reads the same setup, so a mission has to
 * be held before any of them is called.
 */
#include "daily/operations/providers/DailyOperationsBotSkinsDataProvider.h"

#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "daily/operations/providers/DailyOperationsBotSkinLevelResolver.h"

namespace brevok::App::DailyOperations::Gameplay {

namespace {

// The values are matched by position, so their order must follow the fields of BotsSkinsData:
// building, fighter, leader, colour.
Bots::BotsSkinsData ToBotsSkinsData(const Gameplays::SkinsData& skins) {
    return {skins.BuildingGroupId, skins.FighterGroupId, skins.LeaderGroupId, skins.ColorGroupId};
}

}  // namespace

void DailyOperationsBotSkinsDataProvider::FillSkins(Bots::PlayerSkinsDictionary& skins,
                                                    std::span<const app::PlayerType> bots, int) {
    const DailyOperationsBattleSetupData& setup = _battleContext.CurrentSetupRef();
    BotsSkinsDataProvider::FillSkins(skins, ToBotsSkinsData(setup.Bots.Skins), bots,
                                     setup.GeneratedFromAbsoluteLevelNum);
}

void DailyOperationsBotSkinsDataProvider::FillColorSkins(Bots::BotColorSkinsDictionary& colors,
                                                         std::span<const app::PlayerType> bots) {
    const DailyOperationsBattleSetupData& setup = _battleContext.CurrentSetupRef();
    BotsSkinsDataProvider::FillColorSkins(colors, ToBotsSkinsData(setup.Bots.Skins), bots,
                                          setup.GeneratedFromAbsoluteLevelNum);
}

// The owner, the level number and the player's model have no influence: two bots with the same
// skin get the same level within a mission.
int DailyOperationsBotSkinsDataProvider::GetSkinUpgradeLevel(app::PlayerType, const Bots::BotSkin& skin, int,
                                                             const Bots::PlayerSkinsModel&) {
    const DailyOperationsBattleSetupData& setup = _battleContext.CurrentSetupRef();
    return _botSkinLevelResolver.Resolve(skin, setup.PlayerSkinsSnapshot, setup.BotSkinLevelMultipliers);
}

}  // namespace brevok::App::DailyOperations::Gameplay
