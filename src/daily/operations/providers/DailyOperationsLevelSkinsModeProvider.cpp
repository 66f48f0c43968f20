/*
 * Bridges the skin system's skin objects and the id-based skins that the bot drawing works with.
 * Each fill converts the player's entry to the bot form, lets the bot provider draw, then resolves
 * the drawn ids back to skin objects and stores them for the requested bots. Neutral skins come
 * straight from their own provider. The player's entry must be in the map before the call, or the
 * draw does not know what the player wears.
 */
#include "daily/operations/providers/DailyOperationsLevelSkinsModeProvider.h"

#include <string>

#include "daily/operations/providers/DailyOperationsBotSkinsDataProvider.h"
#include "skins/level_skins/NeutralSkinsDataProvider.h"
#include "skins/level_skins/SkinsConfig.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::App::DailyOperations::Gameplay {

namespace {

// A missing skin becomes a default BotSkin. The type and rarity are cast from one enum to the
// other by number, so the values on both sides have to agree.
template <class TSkin>
Bots::BotSkin ToBotSkin(const TSkin* skin) {
    if (skin == nullptr) {
        return {};
    }
    return {skin->Id(), static_cast<Bots::SkinType>(skin->GetSkinType()),
            static_cast<Bots::ERarityType>(skin->Rarity())};
}

// Gives null both for an id the skin system does not return and for a skin of another kind than
// TSkin.
template <class TSkin>
const TSkin* Find(Quenby::SkinSystem::SkinSystem& skins, const std::string& id) {
    return dynamic_cast<const TSkin*>(skins.TryGetSkinById(id));
}

}  // namespace

void DailyOperationsLevelSkinsModeProvider::FillNeutralSkins(Skins::PlayerSkinsDictionary& skins) {
    _neutralSkinsDataProvider.FillNeutralSkins(skins);
}

void DailyOperationsLevelSkinsModeProvider::FillBotsSkins(Skins::PlayerSkinsDictionary& skins,
                                                          std::span<const app::PlayerType> bots,
                                                          int levelNumber) {
    // A separate map in the bots' own types. The player is put in first because the draw leaves
    // out the player's own skins.
    Bots::PlayerSkinsDictionary drawn;
    if (auto player = skins.find(app::PlayerType::Player); player != skins.end()) {
        const Skins::PlayerSkinsModel& model = player->second;
        drawn[app::PlayerType::Player] = {ToBotSkin(model.BuildingSkin), model.BuildingSkinLevel,
                                          ToBotSkin(model.FighterSkin),  model.FighterSkinLevel,
                                          ToBotSkin(model.LeaderSkin),   model.LeaderSkinLevel};
    }
    _botsSkinsDataProvider.FillSkins(drawn, bots, levelNumber);
    // Only the listed bots are copied back, so the player's entry in skins stays as it was. A bot
    // for which nothing was drawn is skipped and keeps whatever entry it had.
    for (app::PlayerType bot : bots) {
        auto it = drawn.find(bot);
        if (it == drawn.end()) {
            continue;
        }
        const Bots::PlayerSkinsModel& model = it->second;
        // Every skin is looked up by its id and paired with the level the draw gave it; a failed
        // lookup stores a null skin next to that level.
        skins[bot] = {Find<Skins::BuildingSkin>(_skinSystem, model.BuildingSkin.Id), model.BuildingSkinLevel,
                      Find<Skins::FighterSkin>(_skinSystem, model.FighterSkin.Id),   model.FighterSkinLevel,
                      Find<Skins::LeaderSkin>(_skinSystem, model.LeaderSkin.Id),     model.LeaderSkinLevel};
    }
}

void DailyOperationsLevelSkinsModeProvider::FillColorSkins(Skins::PlayerColorSkinsDictionary& colors,
                                                           std::span<const app::PlayerType> bots,
                                                           const Skins::StyleSkin* style, int) {
    _neutralSkinsDataProvider.FillNeutralColorSkin(colors, style);
    Bots::BotColorSkinsDictionary drawn;
    if (auto player = colors.find(app::PlayerType::Player); player != colors.end()) {
        // The colour model supplies just the skin's id here, so the type and rarity are filled
        // with fixed values.
        drawn[app::PlayerType::Player] = {player->second.ColorSkin, Bots::SkinType::Color,
                                          Bots::ERarityType::COMMON};
    }
    _botsSkinsDataProvider.FillColorSkins(drawn, bots);
    for (app::PlayerType bot : bots) {
        // As with the skins, a bot without a drawn colour keeps its earlier entry. The others get
        // a model built from their own colour and the style shared by the whole level.
        if (auto it = drawn.find(bot); it != drawn.end()) {
            colors[bot] =
                _skinsConfig.CreateColorModel(Find<Skins::ColorSkin>(_skinSystem, it->second.Id), style);
        }
    }
}

}  // namespace brevok::App::DailyOperations::Gameplay
