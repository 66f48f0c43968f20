// The player's own upgrade levels: Start and Spawn (and Limit while core upgrades are on) are saved
// in the settings store, absent meaning 1; every other type follows the bots' curve at the player's
// absolute level number. Levels are cached on first read and every write. Main thread.
#pragma once

#include <map>
#include <string_view>

#include "app/types/EUpgradeType.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::Skins::Upgrades {

class UpgradesConfigs;

// Whether core upgrades are on; unbound means off until core upgrades land.
class ICoreUpgradesGate {
public:
    virtual ~ICoreUpgradesGate() = default;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
};

class PlayerUpgradesDataProvider final {
public:
    static constexpr int MIN_UPGRADE_LEVEL = 1;

    using Inject = platform::di::Inject<platform::ISettingsStore&, UpgradesConfigs&,
                                        Gameplays::ILevelProvider&, ICoreUpgradesGate*>;
    PlayerUpgradesDataProvider(platform::ISettingsStore& store, UpgradesConfigs& configs,
                               Gameplays::ILevelProvider& levels, ICoreUpgradesGate* coreUpgrades)
        : _store(store), _upgradesConfigs(configs), _levels(levels), _coreUpgrades(coreUpgrades) {}
    PlayerUpgradesDataProvider(const PlayerUpgradesDataProvider&) = delete;
    PlayerUpgradesDataProvider& operator=(const PlayerUpgradesDataProvider&) = delete;

    // The settings key of a type; empty for types the player cannot raise.
    [[nodiscard]] static std::string_view KeyOf(app::EUpgradeType type);

    [[nodiscard]] int GetUpgradeLevel(app::EUpgradeType type);
    // Whether the type's level is the player's own saved level (Start and Spawn; Limit only while
    // core upgrades are on), which raising it changes; otherwise it follows the campaign.
    [[nodiscard]] bool IsOwnLevel(app::EUpgradeType type) const;
    [[nodiscard]] float GetUpgradeValue(app::EUpgradeType type);
    [[nodiscard]] float GetUpgradeValue(app::EUpgradeType type, int level) const;
    [[nodiscard]] int GetNextUpgradeCost(app::EUpgradeType type);
    [[nodiscard]] int GetUpgradeCost(app::EUpgradeType type, int level) const;
    // Throws std::out_of_range (naming the type) for a type without a key; nothing is written.
    void IncUpgradeLevel(app::EUpgradeType type, int deltaLevel);
    [[nodiscard]] bool TryDecUpgradeLevel(app::EUpgradeType type);

private:
    [[nodiscard]] int GetStoredLevel(app::EUpgradeType type);
    [[nodiscard]] int GetDefaultLevel(app::EUpgradeType type) const;
    void SetUpgradeLevel(app::EUpgradeType type, int level);

    platform::ISettingsStore& _store;
    UpgradesConfigs& _upgradesConfigs;
    Gameplays::ILevelProvider& _levels;
    ICoreUpgradesGate* _coreUpgrades = nullptr;
    std::map<app::EUpgradeType, int> _cachedUpgrades;
};

}  // namespace brevok::Skins::Upgrades
