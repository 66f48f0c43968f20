// Whether a skin's next upgrade can be paid now: its fragments and the upgrade currency both cover
// the price at its current level. It does not look at the maximum level; the inventory asks its own
// availability (InventoryItemUpgradeAvailabilityService), which does.
#pragma once

#include "platform/di/Inject.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

namespace brevok::Skins {

class SkinsUpgradesChecker final {
public:
    using Inject = platform::di::Inject<PlayerSkinsUpgradesController&, FragmentsController&>;
    SkinsUpgradesChecker(PlayerSkinsUpgradesController& upgrades, FragmentsController& fragments)
        : _upgrades(upgrades), _fragments(fragments) {}
    SkinsUpgradesChecker(const SkinsUpgradesChecker&) = delete;
    SkinsUpgradesChecker& operator=(const SkinsUpgradesChecker&) = delete;

    // True when the skin holds the price's fragments and the upgrade currency its amount; false
    // when no upgrade currency is configured.
    [[nodiscard]] bool IsUpgradeAvailable(const BrevokSkin& skin) const;

private:
    PlayerSkinsUpgradesController& _upgrades;
    FragmentsController& _fragments;
};

}  // namespace brevok::Skins
