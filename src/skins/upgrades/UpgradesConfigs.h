// The upgrade curves of every side: the player's value and cost curves per type, and the levels of
// the neutral side and of the bots over the campaign's absolute level number. Built-in values until
// the balance sheets replace the arrays at start-up. Main thread.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/types/EUpgradeType.h"
#include "battle/balance/GainBalances.h"

namespace brevok::Skins::Upgrades {

class UpgradeGainBalances {
public:
    UpgradeGainBalances() = default;
    UpgradeGainBalances(app::EUpgradeType type, Gameplays::GainBalances gainBalances)
        : _upgradeType(type), _gainBalances(std::move(gainBalances)) {}
    [[nodiscard]] app::EUpgradeType UpgradeType() const { return _upgradeType; }
    [[nodiscard]] const Gameplays::GainBalances& GainBalances() const { return _gainBalances; }

private:
    app::EUpgradeType _upgradeType = app::EUpgradeType::None;
    Gameplays::GainBalances _gainBalances;
};

// The first curve of the type; null when the array holds none.
[[nodiscard]] const UpgradeGainBalances* FindUpgrade(const std::vector<UpgradeGainBalances>& upgrades,
                                                     app::EUpgradeType type);

class PlayerUpgradesConfig {
public:
    void SetBalance(std::vector<UpgradeGainBalances> upgrades,
                    std::vector<UpgradeGainBalances> upgradesCosts);
    // Values are kept per (type, level): past the table a value sums one increment per level, and
    // the battle asks the same deep levels again and again.
    [[nodiscard]] bool TryGetUpgradeValue(app::EUpgradeType type, int level, float& value) const;
    // Present when the value array holds the type; the cost is 0 without a cost curve. Kept per
    // (type, level) like values: the perk tree asks deep levels on every scrolled row.
    [[nodiscard]] bool TryGetUpgradeCost(app::EUpgradeType type, int level, int& cost) const;
    [[nodiscard]] const std::vector<UpgradeGainBalances>& Upgrades() const { return _upgrades; }
    [[nodiscard]] const std::vector<UpgradeGainBalances>& UpgradesCosts() const { return _upgradesCosts; }

private:
    std::vector<UpgradeGainBalances> _upgrades;
    std::vector<UpgradeGainBalances> _upgradesCosts;
    mutable std::unordered_map<std::uint64_t, float> _valueCache;
    mutable std::unordered_map<std::uint64_t, int> _costCache;
};

// A level curve over the absolute level number (the neutral side's and the bots' config).
class LevelUpgradesConfig {
public:
    void SetBalance(std::vector<UpgradeGainBalances> upgrades) { _upgrades = std::move(upgrades); }
    [[nodiscard]] bool TryGetUpgradeLevel(app::EUpgradeType type, int levelNumber, int& level) const;
    [[nodiscard]] const std::vector<UpgradeGainBalances>& Upgrades() const { return _upgrades; }

private:
    std::vector<UpgradeGainBalances> _upgrades;
};

class NeutralUpgradesConfig final : public LevelUpgradesConfig {};
class BotsUpgradesConfig final : public LevelUpgradesConfig {};

class UpgradesConfigs {
public:
    // The built-in curves; the sheets overwrite them.
    static UpgradesConfigs CreateDefault();

    [[nodiscard]] Upgrades::PlayerUpgradesConfig& PlayerUpgradesConfig() { return _playerUpgradesConfig; }
    [[nodiscard]] Upgrades::NeutralUpgradesConfig& NeutralUpgradesConfig() { return _neutralUpgradesConfig; }
    [[nodiscard]] Upgrades::BotsUpgradesConfig& BotsUpgradesConfig() { return _botsUpgradesConfig; }

    // 0 when the config has no curve for the type.
    [[nodiscard]] float GetUpgradeValue(app::EUpgradeType type, int level) const;
    [[nodiscard]] int GetUpgradeCost(app::EUpgradeType type, int level) const;
    [[nodiscard]] int GetBotUpgradeLevel(app::EUpgradeType type, int levelNumber) const;
    [[nodiscard]] int GetNeutralUpgradeLevel(app::EUpgradeType type, int levelNumber) const;

private:
    Upgrades::PlayerUpgradesConfig _playerUpgradesConfig;
    Upgrades::NeutralUpgradesConfig _neutralUpgradesConfig;
    Upgrades::BotsUpgradesConfig _botsUpgradesConfig;
};

}  // namespace brevok::Skins::Upgrades
