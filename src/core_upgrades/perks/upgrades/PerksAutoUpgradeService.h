// Catches lagging perk types up at start: every type of the tree is raised for free to the first
// level of the block that holds the highest level minus one. It runs only while core upgrades are
// off (when they are on, their own start-up levelling repairs the levels). No state; main thread.
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::BottomMenu {
class ICoreUpgradesConfigWrapper;
}

namespace brevok::Skins::Upgrades {
class UpgradesController;
}

namespace brevok::CoreUpgrades::Perks {

class PerksGroupDataProvider;
class PerksUpgradeService;

class PerksAutoUpgradeService final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<PerksGroupDataProvider&, PerksUpgradeService&,
                                        Skins::Upgrades::UpgradesController&, BottomMenu::ICoreUpgradesConfigWrapper&>;
    PerksAutoUpgradeService(PerksGroupDataProvider& provider, PerksUpgradeService& upgrades,
                            Skins::Upgrades::UpgradesController& upgradesController,
                            BottomMenu::ICoreUpgradesConfigWrapper& coreUpgrades)
        : _provider(provider), _upgradeService(upgrades), _upgradesController(upgradesController),
          _coreUpgrades(coreUpgrades) {}
    PerksAutoUpgradeService(const PerksAutoUpgradeService&) = delete;
    PerksAutoUpgradeService& operator=(const PerksAutoUpgradeService&) = delete;

    // Runs RunAutoUpgrade once, unless core upgrades are on.
    void Initialize() override;
    // Raises each type below the block start of the highest level minus one to that start (types
    // whose level follows the campaign stay as they are).
    void RunAutoUpgrade();
    // That block start for the highest level h: 5 * ((h - 1) / 5 - [(h - 1) mod 5 < 1]) + 1.
    [[nodiscard]] static int MinimumLevelFor(int highestLevel);

private:
    PerksGroupDataProvider& _provider;
    PerksUpgradeService& _upgradeService;
    Skins::Upgrades::UpgradesController& _upgradesController;
    BottomMenu::ICoreUpgradesConfigWrapper& _coreUpgrades;
};

}  // namespace brevok::CoreUpgrades::Perks
