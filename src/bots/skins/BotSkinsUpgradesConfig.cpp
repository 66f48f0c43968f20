/*
 * Answers level and rarity lookups for the bots' skins from two lists, one of curves per skin kind
 * and one of factors per kind and rarity. Lists are scanned in order, so the first matching entry
 * wins over later duplicates. Missing settings do not fail: a level falls back to 0 and a factor
 * to 1, which leaves a product unchanged.
 */
#include "bots/skins/BotSkinsUpgradesConfig.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace brevok::Bots {

std::string_view ToString(SkinType type) {
    switch (type) {
        case SkinType::Fighter:
            return "Fighter";
        case SkinType::Building:
            return "Building";
        case SkinType::Color:
            return "Color";
        case SkinType::Style:
            return "Style";
        case SkinType::Leader:
            return "Leader";
    }
    // Reached only by a value outside the enumerators, as the switch has no default.
    return "Unknown";
}

std::string_view ToString(ERarityType rarity) {
    switch (rarity) {
        case ERarityType::COMMON:
            return "COMMON";
        case ERarityType::UNCOMMON:
            return "UNCOMMON";
        case ERarityType::RARE:
            return "RARE";
        case ERarityType::EPIC:
            return "EPIC";
        case ERarityType::LEGENDARY:
            return "LEGENDARY";
    }
    return "Unknown";
}

float BotSkinRarityModifiersData::GetModifier(ERarityType rarity) const {
    for (const auto& [type, modifier] : _rarityModifiers) {
        if (type == rarity) {
            return modifier;
        }
    }
    platform::Log::Warning("BotSkinRarityModifiersData", "GetModifier",
                           "modifier is not configured for _skinType=" + std::string(ToString(_skinType)) +
                               " and rarityType=" + std::string(ToString(rarity)) +
                               ". Returning default value 1.");
    return 1.0f;
}

// The pointer leads into the stored vector, so SetBalance makes it invalid; callers use it at once
// and do not keep it.
const BotSkinUpgradesGainBalances* BotSkinsUpgradesConfig::GetSkinUpgradesGainBalances(SkinType type) const {
    for (const auto& balance : _skinsUpgradesGainBalances) {
        if (balance._skinType == type) {
            return &balance;
        }
    }
    platform::Log::Warning("BotSkinsUpgradesConfig", "GetSkinUpgradesGainBalances",
                           "balance is not configured for skinType=" + std::string(ToString(type)) +
                               ". Returning default value.");
    return nullptr;
}

int BotSkinsUpgradesConfig::GetUpgradeLevel(int levelNumber, SkinType type) const {
    const BotSkinUpgradesGainBalances* balance = GetSkinUpgradesGainBalances(type);
    // A missing kind has already been logged by the lookup; an entry without a curve gives 0
    // silently.
    if (balance == nullptr || !balance->_levelGainBalances) {
        return 0;
    }
    // The fraction is dropped before any rarity factor applies: a curve value of 3.9 counts as 3,
    // and a factor of 1.5 then gives 4.5, not 5.85.
    return static_cast<int>(std::trunc(balance->_levelGainBalances->GetValue(levelNumber)));
}

// Reads the second curve of the same entry, so a kind may have upgrade levels and still report
// promotion 0.
int BotSkinsUpgradesConfig::GetPromotionLevel(int levelNumber, SkinType type) const {
    const BotSkinUpgradesGainBalances* balance = GetSkinUpgradesGainBalances(type);
    if (balance == nullptr || !balance->_promotionGainBalances) {
        return 0;
    }
    return static_cast<int>(std::trunc(balance->_promotionGainBalances->GetValue(levelNumber)));
}

float BotSkinsUpgradesConfig::GetRarityModifier(SkinType type, ERarityType rarity) const {
    for (const auto& data : _rarityModifiers) {
        // The first entry of the kind settles the answer; if it lacks the rarity, later entries of
        // that kind are not tried.
        if (data._skinType == type) {
            return data.GetModifier(rarity);
        }
    }
    platform::Log::Warning("BotSkinsUpgradesConfig", "GetRarityModifiersData",
                           "modifiers are not configured for skinType=" + std::string(ToString(type)) +
                               ". Returning default value.");
    return 1.0f;
}

}  // namespace brevok::Bots
