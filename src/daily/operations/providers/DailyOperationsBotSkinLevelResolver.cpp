/*
 * Computes one bot skin's level from the snapshot level, the mission's multiplier and the rarity
 * modifier, holding no state between calls.
 */
#include "daily/operations/providers/DailyOperationsBotSkinLevelResolver.h"

#include <algorithm>
#include <cmath>

#include "bots/skins/BotSkinsUpgradesConfig.h"
#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/data/DailyOperationsRuntimeData.h"

namespace brevok::App::DailyOperations::Gameplay {

int DailyOperationsBotSkinLevelResolver::Resolve(
    const Bots::BotSkin& botSkin, const Data::DailyOperationsPlayerSkinsSnapshot& snapshot,
    const Configs::DailyOperationsBotSkinLevelMultipliers& multipliers) const {
    const auto kind = static_cast<Quenby::SkinSystem::SkinType>(botSkin.Type);
    const int snapshotLevel = snapshot.GetSkinData(kind).Level;
    const float multiplier = multipliers.GetMultiplier(kind);
    const float rarity = _botSkinsUpgradesConfig.GetRarityModifier(botSkin.Type, botSkin.Rarity);
    // Rounding down after each product matters: level 7 with multiplier 1.5 gives 10, and rarity
    // 1.25 then gives 12, whereas a single rounding of 13.125 would give 13.
    const int scaled = static_cast<int>(std::floor(multiplier * static_cast<float>(snapshotLevel)));
    const int level = static_cast<int>(std::floor(static_cast<float>(scaled) * rarity));
    // Level 1 with multiplier 0.5 rounds down to 0 and is lifted to 1 here.
    return std::max(level, 1);
}

}  // namespace brevok::App::DailyOperations::Gameplay
