// The bots' skin upgrade levels: per skin kind a level curve (and a promotion curve) over the level
// number, corrected by a factor per rarity. Filled by the bots' balance sheet. Main thread.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "bots/skins/BotSkinsRegistry.h"

namespace brevok::Bots {

struct BotSkinUpgradesGainBalances {
    SkinType _skinType = SkinType::Fighter;
    std::shared_ptr<const IBotLevelCurve> _levelGainBalances;
    std::shared_ptr<const IBotLevelCurve> _promotionGainBalances;
};

struct BotSkinRarityModifiersData {
    SkinType _skinType = SkinType::Fighter;
    std::vector<std::pair<ERarityType, float>> _rarityModifiers;

    // The first entry of the rarity; 1 with a warning when there is none.
    [[nodiscard]] float GetModifier(ERarityType rarity) const;
};

class BotSkinsUpgradesConfig {
public:
    void SetBalance(std::vector<BotSkinUpgradesGainBalances> balances) {
        _skinsUpgradesGainBalances = std::move(balances);
    }
    void SetRarityModifiers(std::vector<BotSkinRarityModifiersData> modifiers) {
        _rarityModifiers = std::move(modifiers);
    }

    // True once a balance of level curves has been set (the bots' sheet has filled it).
    [[nodiscard]] bool IsLoaded() const { return !_skinsUpgradesGainBalances.empty(); }
    // The kind's level curve at the level number, truncated; 0 with a warning when not configured.
    [[nodiscard]] int GetUpgradeLevel(int levelNumber, SkinType type) const;
    [[nodiscard]] int GetPromotionLevel(int levelNumber, SkinType type) const;
    // 1 with a warning when the kind or the rarity is not configured.
    [[nodiscard]] float GetRarityModifier(SkinType type, ERarityType rarity) const;

private:
    [[nodiscard]] const BotSkinUpgradesGainBalances* GetSkinUpgradesGainBalances(SkinType type) const;

    std::vector<BotSkinUpgradesGainBalances> _skinsUpgradesGainBalances;
    std::vector<BotSkinRarityModifiersData> _rarityModifiers;
};

}  // namespace brevok::Bots
