/*
 * Chooses, per upgrade type, between a level saved in the settings store and one computed from the
 * bots' curve, then feeds that level into the player's value and cost curves. IsOwnLevel makes the
 * choice and GetUpgradeLevel acts on it, so the value, cost and level-changing calls that take no
 * level all start from the same number. Writes go through SetUpgradeLevel, which keeps the cache
 * and the store in step.
 */
#include "skins/upgrades/PlayerUpgradesDataProvider.h"

#include <array>
#include <stdexcept>
#include <string>

#include "battle/progress/ILevelProvider.h"
#include "platform/store/ISettingsStore.h"
#include "skins/upgrades/UpgradesConfigs.h"

namespace brevok::Skins::Upgrades {

using app::EUpgradeType;

namespace {

// A key's position is its type's distance from Limit, so the order must follow the enum. These
// strings name saved data: after a rename, the saved level is no longer found and reads as 1.
constexpr std::array<std::string_view, 3> UpgradeKeys{"player-limit-level", "player-start-population",
                                                      "player-spawn-level"};

std::string TypeName(EUpgradeType type) {
    switch (type) {
        case EUpgradeType::None:
            return "None";
        case EUpgradeType::Limit:
            return "Limit";
        case EUpgradeType::Start:
            return "Start";
        case EUpgradeType::Spawn:
            return "Spawn";
        case EUpgradeType::Speed:
            return "Speed";
        case EUpgradeType::DuplicateOnSpawn:
            return "DuplicateOnSpawn";
    }
    // Reached only by a value outside the named ones, which is then reported as its number.
    return std::to_string(static_cast<int>(type));
}

}  // namespace

std::string_view PlayerUpgradesDataProvider::KeyOf(EUpgradeType type) {
    // Signed arithmetic keeps a type below Limit negative, so the range check catches it. Limit
    // itself gives 0, the first key.
    const int index = static_cast<int>(type) - static_cast<int>(EUpgradeType::Limit);
    if (index < 0 || index >= static_cast<int>(UpgradeKeys.size())) {
        return {};
    }
    return UpgradeKeys[static_cast<std::size_t>(index)];
}

int PlayerUpgradesDataProvider::GetUpgradeLevel(EUpgradeType type) {
    return IsOwnLevel(type) ? GetStoredLevel(type) : GetDefaultLevel(type);
}

bool PlayerUpgradesDataProvider::IsOwnLevel(EUpgradeType type) const {
    switch (type) {
        case EUpgradeType::Limit:
            // The gate is asked on every call, so Limit can move between its saved level and the
            // campaign's while running.
            return _coreUpgrades != nullptr && _coreUpgrades->IsEnabled();
        case EUpgradeType::Start:
        case EUpgradeType::Spawn:
            return true;
        default:
            return false;
    }
}

float PlayerUpgradesDataProvider::GetUpgradeValue(EUpgradeType type) {
    return GetUpgradeValue(type, GetUpgradeLevel(type));
}

float PlayerUpgradesDataProvider::GetUpgradeValue(EUpgradeType type, int level) const {
    return _upgradesConfigs.GetUpgradeValue(type, level);
}

int PlayerUpgradesDataProvider::GetNextUpgradeCost(EUpgradeType type) {
    // The price of the next step is the cost curve at the current level: at level 3 it is read at
    // 3, not 4.
    return GetUpgradeCost(type, GetUpgradeLevel(type));
}

int PlayerUpgradesDataProvider::GetUpgradeCost(EUpgradeType type, int level) const {
    return _upgradesConfigs.GetUpgradeCost(type, level);
}

void PlayerUpgradesDataProvider::IncUpgradeLevel(EUpgradeType type, int deltaLevel) {
    SetUpgradeLevel(type, GetUpgradeLevel(type) + deltaLevel);
}

bool PlayerUpgradesDataProvider::TryDecUpgradeLevel(EUpgradeType type) {
    const int level = GetUpgradeLevel(type);
    // Level 1 is the floor: it returns false and writes nothing, while level 2 saves 1 and returns
    // true.
    if (level <= MIN_UPGRADE_LEVEL) {
        return false;
    }
    SetUpgradeLevel(type, level - 1);
    return true;
}

int PlayerUpgradesDataProvider::GetStoredLevel(EUpgradeType type) {
    if (auto it = _cachedUpgrades.find(type); it != _cachedUpgrades.end()) {
        return it->second;
    }
    const int level = _store.GetInt(KeyOf(type), MIN_UPGRADE_LEVEL);
    // Later reads stop at the cache, so a level changed in the store by another route would not be
    // seen.
    _cachedUpgrades[type] = level;
    return level;
}

int PlayerUpgradesDataProvider::GetDefaultLevel(EUpgradeType type) const {
    return _upgradesConfigs.GetBotUpgradeLevel(type, _levels.AbsoluteLevelNum());
}

void PlayerUpgradesDataProvider::SetUpgradeLevel(EUpgradeType type, int level) {
    const std::string_view key = KeyOf(type);
    // Checked before both writes, so a throw leaves the cache and the store as they were.
    if (key.empty()) {
        throw std::out_of_range(TypeName(type));
    }
    _cachedUpgrades[type] = level;
    _store.SetInt(key, level);
}

}  // namespace brevok::Skins::Upgrades
