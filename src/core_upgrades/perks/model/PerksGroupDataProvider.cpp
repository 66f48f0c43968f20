/*
 * Derives the level and row answers afresh from what UpgradesController reports, so a changed
 * level shows in the next call with no refresh step. PerkIndexCalculator turns levels into rows,
 * and the gate computed from the lowest level decides what counts as unlocked. The position
 * getters pass the same levels and rows on to the bound position provider.
 */
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"

#include <algorithm>
#include <cassert>

#include "core_upgrades/perks/model/IPerkPositionProvider.h"
#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerksConstants.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades::Perks {

using app::EUpgradeType;

int PerksGroupDataProvider::GetUpgradeLevel(EUpgradeType type) const {
    return _upgradesController.GetPlayerUpgradeLevel(type);
}

int PerksGroupDataProvider::GetLowestUpgradeLevel() const {
    // Seeding with a real level needs no sentinel value; levels 7, 9 and 8 give 7.
    int lowest = GetUpgradeLevel(PerksConstants::TYPES[0]);
    for (EUpgradeType type : PerksConstants::TYPES) {
        lowest = std::min(lowest, GetUpgradeLevel(type));
    }
    return lowest;
}

int PerksGroupDataProvider::GetHighestUpgradeLevel() const {
    int highest = GetUpgradeLevel(PerksConstants::TYPES[0]);
    for (EUpgradeType type : PerksConstants::TYPES) {
        highest = std::max(highest, GetUpgradeLevel(type));
    }
    return highest;
}

// Ties count: with levels 7, 7 and 9 the first two types both return true, and when all levels are
// equal each type is both lowest and highest.
bool PerksGroupDataProvider::IsTargetToUnlockLowest(EUpgradeType type) const {
    return GetUpgradeLevel(type) == GetLowestUpgradeLevel();
}

bool PerksGroupDataProvider::IsTargetToUnlockHighest(EUpgradeType type) const {
    return GetUpgradeLevel(type) == GetHighestUpgradeLevel();
}

int PerksGroupDataProvider::GetNextBlockerIndex() const {
    return PerkIndexCalculator::GetNextBlockerIndex(
        PerkIndexCalculator::GetIndexFromLevel(GetLowestUpgradeLevel()));
}

int PerksGroupDataProvider::GetHighestTargetPerksGroupIndex() const {
    return PerkIndexCalculator::GetIndexFromLevel(GetHighestUpgradeLevel());
}

// A type that runs ahead stops at the gate until the lowest type moves on, because only the lowest
// level moves the gate.
bool PerksGroupDataProvider::IsUpgradeUnlocked(int level) const {
    return PerkIndexCalculator::GetIndexFromLevel(level) < GetNextBlockerIndex();
}

int PerksGroupDataProvider::GetUpgradeTypeIndex(EUpgradeType type) const {
    // A level's own row is the step still to be bought, so the last bought one belongs to the
    // level below.
    return PerkIndexCalculator::GetIndexFromLevel(GetUpgradeLevel(type) - 1);
}

int PerksGroupDataProvider::GetTargetToUnlockIndex(EUpgradeType type) const {
    return PerkIndexCalculator::GetIndexFromLevel(GetUpgradeLevel(type));
}

float PerksGroupDataProvider::GetFirstLockedBlockerPosition() const {
    return Positions().GetPositionForIndex(GetNextBlockerIndex());
}

float PerksGroupDataProvider::GetTargetToUnlockPosition(EUpgradeType type) const {
    return Positions().GetPositionForLevel(GetUpgradeLevel(type));
}

float PerksGroupDataProvider::GetCurrentPositionForType(EUpgradeType type) const {
    return Positions().GetPositionForLevel(GetUpgradeLevel(type) - 1);
}

float PerksGroupDataProvider::GetLastPosition() const {
    return Positions().GetLastPosition();
}

// The one place that touches the nullable pointer; the level and row getters work without it.
IPerkPositionProvider& PerksGroupDataProvider::Positions() const {
    assert(_positions != nullptr && "PerksGroupDataProvider: positions asked with no perks screen bound");
    return *_positions;
}

}  // namespace brevok::CoreUpgrades::Perks
