/*
 * Looks up upgrade curves by type and evaluates them at a level, for the player's values and costs
 * and for the levels of the bots and the neutral side. The Try methods report whether a curve
 * exists, and the UpgradesConfigs getters drop that answer and return the 0 left in the output.
 * The player's results are cached by type and level, while the other sides' levels are computed on
 * each call.
 */
#include "skins/upgrades/UpgradesConfigs.h"

namespace brevok::Skins::Upgrades {

using app::EUpgradeType;
using Gameplays::EExtrapolationType;
using Gameplays::ExtrapolationData;
using Gameplays::GainBalances;

// Scans in order, so the first of two curves for one type wins. The pointer leads into the
// caller's vector and must not be kept once that vector is replaced.
const UpgradeGainBalances* FindUpgrade(const std::vector<UpgradeGainBalances>& upgrades, EUpgradeType type) {
    for (const UpgradeGainBalances& upgrade : upgrades) {
        if (upgrade.UpgradeType() == type) {
            return &upgrade;
        }
    }
    return nullptr;
}

void PlayerUpgradesConfig::SetBalance(std::vector<UpgradeGainBalances> upgrades,
                                      std::vector<UpgradeGainBalances> upgradesCosts) {
    _upgrades = std::move(upgrades);
    _upgradesCosts = std::move(upgradesCosts);
    // Cache keys hold only type and level, so without clearing, results of the old curves would
    // keep being returned.
    _valueCache.clear();
    _costCache.clear();
}

bool PlayerUpgradesConfig::TryGetUpgradeValue(EUpgradeType type, int level, float& value) const {
    const UpgradeGainBalances* upgrade = FindUpgrade(_upgrades, type);
    if (upgrade == nullptr) {
        value = 0.0f;
        return false;
    }
    // Type fills the high 32 bits and level the low 32: type 2 at level 3 gives 2 * 2^32 + 3 =
    // 8589934595. The cast of level to 32 unsigned bits keeps a negative level from spilling ones
    // into the type's half.
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(type)) << 32U) |
                              static_cast<std::uint32_t>(level);
    // One lookup both finds and reserves the entry, and the curve is evaluated only when the entry
    // is new.
    auto [it, inserted] = _valueCache.try_emplace(key, 0.0f);
    if (inserted) {
        it->second = upgrade->GainBalances().GetValue(level);
    }
    value = it->second;
    return true;
}

bool PlayerUpgradesConfig::TryGetUpgradeCost(EUpgradeType type, int level, int& cost) const {
    cost = 0;
    // The value array decides whether the type exists at all. A type with a cost curve but no
    // value curve returns false with cost 0.
    if (FindUpgrade(_upgrades, type) == nullptr) {
        return false;
    }
    if (const UpgradeGainBalances* costs = FindUpgrade(_upgradesCosts, type)) {
        const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(type)) << 32U) |
                                  static_cast<std::uint32_t>(level);
        auto [it, inserted] = _costCache.try_emplace(key, 0);
        if (inserted) {
            // The fraction is dropped, not rounded: a curve value of 139.9 costs 139.
            it->second = static_cast<int>(costs->GainBalances().GetValue(level));
        }
        cost = it->second;
    }
    return true;
}

bool LevelUpgradesConfig::TryGetUpgradeLevel(EUpgradeType type, int levelNumber, int& level) const {
    const UpgradeGainBalances* upgrade = FindUpgrade(_upgrades, type);
    // Levels are whole, so the curve's fraction is cut off: 1.75 is still level 1, and the level
    // rises only when the curve reaches 2.
    level = upgrade != nullptr ? static_cast<int>(upgrade->GainBalances().GetValue(levelNumber)) : 0;
    return upgrade != nullptr;
}

float UpgradesConfigs::GetUpgradeValue(EUpgradeType type, int level) const {
    float value = 0.0f;
    (void)_playerUpgradesConfig.TryGetUpgradeValue(type, level, value);
    return value;
}

int UpgradesConfigs::GetUpgradeCost(EUpgradeType type, int level) const {
    int cost = 0;
    (void)_playerUpgradesConfig.TryGetUpgradeCost(type, level, cost);
    return cost;
}

int UpgradesConfigs::GetBotUpgradeLevel(EUpgradeType type, int levelNumber) const {
    int level = 0;
    (void)_botsUpgradesConfig.TryGetUpgradeLevel(type, levelNumber, level);
    return level;
}

int UpgradesConfigs::GetNeutralUpgradeLevel(EUpgradeType type, int levelNumber) const {
    int level = 0;
    (void)_neutralUpgradesConfig.TryGetUpgradeLevel(type, levelNumber, level);
    return level;
}

namespace {

// The single table row holds the increment and the base is passed apart, whereas in Linear the row
// holds the first value and the step goes to the extrapolation. The two are therefore not
// interchangeable.
UpgradeGainBalances Incremental(EUpgradeType type, float base, float increment) {
    return {type, GainBalances({{1, increment}}, ExtrapolationData{EExtrapolationType::NONE}, base)};
}

UpgradeGainBalances Linear(EUpgradeType type, float first, float perLevel) {
    return {type, GainBalances({{1, first}}, ExtrapolationData{EExtrapolationType::LINEAR, perLevel})};
}

}  // namespace

UpgradesConfigs UpgradesConfigs::CreateDefault() {
    // The same curves as the sheet's default pages, so a run without sheets plays the same.
    UpgradesConfigs configs;
    // The first list holds values and the second costs. A type dropped from the first would lose
    // its cost too, because TryGetUpgradeCost looks there first.
    configs._playerUpgradesConfig.SetBalance(
        {Incremental(EUpgradeType::Limit, 40.0f, 2.0f), Incremental(EUpgradeType::Start, 10.0f, 1.0f),
         Incremental(EUpgradeType::Spawn, 1.0f, 0.05f), Incremental(EUpgradeType::Speed, 1.0f, 0.01f),
         Incremental(EUpgradeType::DuplicateOnSpawn, 0.0f, 0.002f)},
        {Linear(EUpgradeType::Limit, 100.0f, 40.0f), Linear(EUpgradeType::Start, 100.0f, 40.0f),
         Linear(EUpgradeType::Spawn, 100.0f, 40.0f), Linear(EUpgradeType::Speed, 0.0f, 0.0f),
         Linear(EUpgradeType::DuplicateOnSpawn, 0.0f, 0.0f)});
    // These curves yield levels, not stat values. As fractions are cut off, a step of 0.1 needs
    // about ten campaign levels to add one upgrade level, and a step of 0 adds none.
    configs._neutralUpgradesConfig.SetBalance(
        {Linear(EUpgradeType::Limit, 1.0f, 0.1f), Linear(EUpgradeType::Start, 1.0f, 0.1f),
         Linear(EUpgradeType::Spawn, 1.0f, 0.0f), Linear(EUpgradeType::Speed, 1.0f, 0.1f),
         Linear(EUpgradeType::DuplicateOnSpawn, 1.0f, 0.0f)});
    // The bots' sheet's default pages hold the same curves.
    configs._botsUpgradesConfig.SetBalance(
        {Linear(EUpgradeType::Limit, 1.0f, 0.25f), Linear(EUpgradeType::Start, 1.0f, 0.25f),
         Linear(EUpgradeType::Spawn, 1.0f, 0.25f), Linear(EUpgradeType::Speed, 1.0f, 0.2f),
         Linear(EUpgradeType::DuplicateOnSpawn, 1.0f, 0.1f)});
    return configs;
}

}  // namespace brevok::Skins::Upgrades
