// Answers the level questions of the perk Parts from the player's upgrade levels: the lowest and
// highest level over the tree's types, the gate (the first blocker row above the lagging type's
// next step; every step below it can be taken) and the rows of each type's last and next step.
// Screen positions go to the perks screen's position provider, when one is bound. Keeps no state;
// one per app; main thread.
#pragma once

#include "app/types/EUpgradeType.h"
#include "platform/di/Inject.h"

namespace brevok::Skins::Upgrades {
class UpgradesController;
}

namespace brevok::CoreUpgrades::Perks {

class IPerkPositionProvider;

class PerksGroupDataProvider final {
public:
    using Inject = platform::di::Inject<Skins::Upgrades::UpgradesController&, IPerkPositionProvider*>;
    PerksGroupDataProvider(Skins::Upgrades::UpgradesController& upgrades, IPerkPositionProvider* positions)
        : _upgradesController(upgrades), _positions(positions) {}
    PerksGroupDataProvider(const PerksGroupDataProvider&) = delete;
    PerksGroupDataProvider& operator=(const PerksGroupDataProvider&) = delete;

    // The player's level of type.
    [[nodiscard]] int GetUpgradeLevel(app::EUpgradeType type) const;
    // Minimum and maximum of the player's levels over the tree's types.
    [[nodiscard]] int GetLowestUpgradeLevel() const;
    [[nodiscard]] int GetHighestUpgradeLevel() const;
    [[nodiscard]] bool IsTargetToUnlockLowest(app::EUpgradeType type) const;
    [[nodiscard]] bool IsTargetToUnlockHighest(app::EUpgradeType type) const;
    // The gate: the first blocker row above the next step of the lowest type.
    [[nodiscard]] int GetNextBlockerIndex() const;
    // The row of the highest type's next step.
    [[nodiscard]] int GetHighestTargetPerksGroupIndex() const;
    // The perk row of level lies below the gate.
    [[nodiscard]] bool IsUpgradeUnlocked(int level) const;
    // The row of the type's last bought step (-1 at level 1).
    [[nodiscard]] int GetUpgradeTypeIndex(app::EUpgradeType type) const;
    // The row of the type's next step.
    [[nodiscard]] int GetTargetToUnlockIndex(app::EUpgradeType type) const;

    // World positions under the screen's scroll state; the screen's position provider must be bound.
    [[nodiscard]] float GetFirstLockedBlockerPosition() const;
    [[nodiscard]] float GetTargetToUnlockPosition(app::EUpgradeType type) const;
    [[nodiscard]] float GetCurrentPositionForType(app::EUpgradeType type) const;
    [[nodiscard]] float GetLastPosition() const;

private:
    [[nodiscard]] IPerkPositionProvider& Positions() const;

    Skins::Upgrades::UpgradesController& _upgradesController;
    IPerkPositionProvider* _positions = nullptr;
};

}  // namespace brevok::CoreUpgrades::Perks
