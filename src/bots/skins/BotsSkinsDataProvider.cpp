/*
 * Gives each bot its skins by drawing ids from configured groups and resolving them through the
 * registry. The stage overloads fetch the stage's skins data and pass it to the overloads that do
 * the work. Ids are drawn for all bots at once per kind, then matched to bots by index. Results go
 * into the caller's dictionary, whose Player entry, if there is one, is read first as input to the
 * draw.
 */
#include "bots/skins/BotsSkinsDataProvider.h"

#include <cmath>
#include <string>
#include <vector>

#include "bots/configs/BotGroupsConfig.h"
#include "bots/configs/GroupItemsGenerator.h"
#include "bots/skins/BotSkinsUpgradesConfig.h"

namespace brevok::Bots {

void BotsSkinsDataProvider::FillSkins(PlayerSkinsDictionary& skins, std::span<const app::PlayerType> bots,
                                      int levelNumber) {
    FillSkins(skins, _levels.GetStageBots(levelNumber).Skins, bots, levelNumber);
}

void BotsSkinsDataProvider::FillSkins(PlayerSkinsDictionary& skins, const BotsSkinsData& skinsData,
                                      std::span<const app::PlayerType> bots, int levelNumber) {
    const auto playerEntry = skins.find(app::PlayerType::Player);
    // A copy, so the writes to skins below cannot change the player data that the level
    // calculation receives.
    const PlayerSkinsModel player = playerEntry != skins.end() ? playerEntry->second : PlayerSkinsModel{};
    const bool hasPlayer = playerEntry != skins.end();
    const int n = static_cast<int>(bots.size());
    auto drawIds = [&](SkinType type, const std::string& groupId, const BotSkin& playerSkin) {
        const BaseBotGroupConfigData* group = _groups.GetGroupById(groupId);
        if (group == nullptr) {
            // An unknown group still yields n empty ids, so the loop below can index by bot;
            // lookUp turns each into the default skin.
            return std::vector<std::string>(static_cast<std::size_t>(n));
        }
        // Tells the generator which ids the registry holds for this kind; the skin record filled
        // in here is thrown away.
        auto known = [this, type](const std::string& id) {
            BotSkin skin;
            return _registry.TryGetSkinById(id, type, skin);
        };
        // Without a Player entry the generator gets an empty id in place of the player's skin.
        return GroupItemsGenerator::GenerateItems(
            *group, n, hasPlayer ? std::string_view(playerSkin.Id) : std::string_view(), known);
    };
    const std::vector<std::string> buildings =
        drawIds(SkinType::Building, skinsData.BuildingGroupId, player.BuildingSkin);
    const std::vector<std::string> fighters =
        drawIds(SkinType::Fighter, skinsData.FighterGroupId, player.FighterSkin);
    const std::vector<std::string> leaders =
        drawIds(SkinType::Leader, skinsData.LeaderGroupId, player.LeaderSkin);
    auto lookUp = [this](const std::string& id, SkinType type) {
        BotSkin skin;
        if (id.empty() || !_registry.TryGetSkinById(id, type, skin)) {
            return _registry.GetDefaultSkin(type);
        }
        return skin;
    };
    for (int i = 0; i < n; ++i) {
        const app::PlayerType owner = bots[static_cast<std::size_t>(i)];
        PlayerSkinsModel model;
        model.BuildingSkin = lookUp(buildings[static_cast<std::size_t>(i)], SkinType::Building);
        model.FighterSkin = lookUp(fighters[static_cast<std::size_t>(i)], SkinType::Fighter);
        model.LeaderSkin = lookUp(leaders[static_cast<std::size_t>(i)], SkinType::Leader);
        // Levels come after the skins because they depend on the type and rarity of the skin
        // finally chosen, which may be the default one.
        model.BuildingSkinLevel = GetSkinUpgradeLevel(owner, model.BuildingSkin, levelNumber, player);
        model.FighterSkinLevel = GetSkinUpgradeLevel(owner, model.FighterSkin, levelNumber, player);
        model.LeaderSkinLevel = GetSkinUpgradeLevel(owner, model.LeaderSkin, levelNumber, player);
        skins[owner] = model;
    }
}

void BotsSkinsDataProvider::FillColorSkins(BotColorSkinsDictionary& colors,
                                           std::span<const app::PlayerType> bots, int levelNumber) {
    FillColorSkins(colors, _levels.GetStageBots(levelNumber).Skins, bots, levelNumber);
}

void BotsSkinsDataProvider::FillColorSkins(BotColorSkinsDictionary& colors, const BotsSkinsData& skinsData,
                                           std::span<const app::PlayerType> bots, int) {
    if (bots.empty()) {
        return;
    }
    const BaseBotGroupConfigData* group = _groups.GetGroupById(skinsData.ColorGroupId);
    // Unlike FillSkins, a missing group leaves the dictionary untouched instead of handing out
    // default skins.
    if (group == nullptr) {
        return;
    }
    const auto player = colors.find(app::PlayerType::Player);
    auto known = [this](const std::string& id) {
        BotSkin skin;
        return _registry.TryGetSkinById(id, SkinType::Color, skin);
    };
    // The view passed here points at the id inside the dictionary, so the draw has to finish
    // before the loop below writes to colors.
    const std::vector<std::string> ids = GroupItemsGenerator::GenerateItems(
        *group, static_cast<int>(bots.size()),
        player != colors.end() ? std::string_view(player->second.Id) : std::string_view(), known);
    for (std::size_t i = 0; i < bots.size(); ++i) {
        BotSkin skin;
        if (ids[i].empty() || !_registry.TryGetSkinById(ids[i], SkinType::Color, skin)) {
            skin = _registry.GetDefaultSkin(SkinType::Color);
        }
        colors[bots[i]] = skin;
    }
}

// Uses the kind stored in the skin record itself. A raw level of 7 with a modifier of 0.5 gives
// 3.5, floored to 3. The owner and the player's skins play no part here but are there for
// overrides.
int BotsSkinsDataProvider::GetSkinUpgradeLevel(app::PlayerType, const BotSkin& skin, int levelNumber,
                                               const PlayerSkinsModel&) {
    const int raw = _upgrades.GetUpgradeLevel(levelNumber, skin.Type);
    return static_cast<int>(
        std::floor(_upgrades.GetRarityModifier(skin.Type, skin.Rarity) * static_cast<float>(raw)));
}

}  // namespace brevok::Bots
