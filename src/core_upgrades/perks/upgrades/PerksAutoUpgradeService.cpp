/*
 * Waits for start-up to finish, then brings lagging perk types up to a common minimum level
 * through the upgrade service. Initialize either runs this at once or subscribes to progress, and
 * the subscription ends at the first finished report or in Dispose.
 */
#include "core_upgrades/perks/upgrades/PerksAutoUpgradeService.h"

#include "app/loading/AppInitializationController.h"
#include "core_upgrades/core/StageMath.h"
#include "core_upgrades/perks/model/PerksConstants.h"
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"
#include "core_upgrades/perks/upgrades/PerksUpgradeService.h"
#include "menu/bottom_menu/BottomMenuGates.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades::Perks {

void PerksAutoUpgradeService::Initialize() {
    if (_startup.IsInitialized()) {
        RunOnceUnlessCoreUpgradesAreOn();
        return;
    }
    // Whether core upgrades are on is known only once remote configuration is in.
    _startupSubscription =
        _startup.ProgressChanged.Subscribe([this](const project::Loading::AppInitializationProgress&) {
            if (_startup.IsInitialized()) {
                // Unsubscribing before the run keeps later progress reports from starting it
                // again; the zero id tells Dispose that there is nothing left to remove.
                _startup.ProgressChanged.Unsubscribe(_startupSubscription);
                _startupSubscription = 0;
                RunOnceUnlessCoreUpgradesAreOn();
            }
        });
}

void PerksAutoUpgradeService::Dispose() {
    if (_startupSubscription != 0) {
        _startup.ProgressChanged.Unsubscribe(_startupSubscription);
        _startupSubscription = 0;
    }
}

void PerksAutoUpgradeService::RunOnceUnlessCoreUpgradesAreOn() {
    // Core upgrades level the same types on their own at start; doing both would pay twice.
    if (!_coreUpgrades.IsEnabled()) {
        RunAutoUpgrade();
    }
}

int PerksAutoUpgradeService::MinimumLevelFor(int highestLevel) {
    constexpr int Block = PerksConstants::PERK_BLOCK_LEVEL_INTERVAL;
    const int steps = highestLevel - 1;
    // On a block's first level the minimum falls back one block, so with blocks of 5, highest
    // level 11 gives 6 while 12 gives 11. Highest level 1 gives -4, which raises nothing.
    const int atBlockStart = Rem(steps, Block) < 1 ? 1 : 0;
    return Block * (Div(steps, Block) - atBlockStart) + 1;
}

void PerksAutoUpgradeService::RunAutoUpgrade() {
    // Taken once before the loop, so all types are measured against the same minimum. With minimum
    // 11, a type at 8 gets 3 steps and one at 11 or above gets none.
    const int minimum = MinimumLevelFor(_provider.GetHighestUpgradeLevel());
    for (app::EUpgradeType type : PerksConstants::TYPES) {
        const int missing = minimum - _upgradesController.GetPlayerUpgradeLevel(type);
        if (missing > 0 && _upgradesController.IsPlayerOwnLevel(type)) {
            _upgradeService.UpgradeByFree(type, missing);
        }
    }
}

}  // namespace brevok::CoreUpgrades::Perks
