#include "core_upgrades/perks/upgrades/PerksAutoUpgradeService.h"

#include "core_upgrades/core/StageMath.h"
#include "core_upgrades/perks/model/PerksConstants.h"
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"
#include "core_upgrades/perks/upgrades/PerksUpgradeService.h"
#include "menu/bottom_menu/BottomMenuGates.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades::Perks {

void PerksAutoUpgradeService::Initialize() {
    // Core upgrades level the same types on their own at start; doing both would pay twice.
    if (_coreUpgrades.IsEnabled()) {
        return;
    }
    RunAutoUpgrade();
}

int PerksAutoUpgradeService::MinimumLevelFor(int highestLevel) {
    constexpr int Block = PerksConstants::PERK_BLOCK_LEVEL_INTERVAL;
    const int steps = highestLevel - 1;
    const int atBlockStart = Rem(steps, Block) < 1 ? 1 : 0;
    return Block * (Div(steps, Block) - atBlockStart) + 1;
}

void PerksAutoUpgradeService::RunAutoUpgrade() {
    const int minimum = MinimumLevelFor(_provider.GetHighestUpgradeLevel());
    for (app::EUpgradeType type : PerksConstants::TYPES) {
        const int missing = minimum - _upgradesController.GetPlayerUpgradeLevel(type);
        if (missing > 0 && _upgradesController.IsPlayerOwnLevel(type)) {
            _upgradeService.UpgradeByFree(type, missing);
        }
    }
}

}  // namespace brevok::CoreUpgrades::Perks
