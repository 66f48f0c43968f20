// Catches lagging perk types up at start: every type of the tree is raised for free to the first
// level of the block that holds the highest level minus one. It runs once, when the app's start-up
// has succeeded (so remote configuration and the balance sheets are in), and only while core
// upgrades are off (when they are on, their own start-up levelling repairs the levels). Main thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace project::Loading {
class AppInitializationController;
}

namespace brevok::BottomMenu {
class ICoreUpgradesConfigWrapper;
}

namespace brevok::Skins::Upgrades {
class UpgradesController;
}

namespace brevok::CoreUpgrades::Perks {

class PerksGroupDataProvider;
class PerksUpgradeService;

class PerksAutoUpgradeService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<PerksGroupDataProvider&, PerksUpgradeService&,
                             Skins::Upgrades::UpgradesController&, BottomMenu::ICoreUpgradesConfigWrapper&,
                             project::Loading::AppInitializationController&>;
    PerksAutoUpgradeService(PerksGroupDataProvider& provider, PerksUpgradeService& upgrades,
                            Skins::Upgrades::UpgradesController& upgradesController,
                            BottomMenu::ICoreUpgradesConfigWrapper& coreUpgrades,
                            project::Loading::AppInitializationController& startup)
        : _provider(provider),
          _upgradeService(upgrades),
          _upgradesController(upgradesController),
          _coreUpgrades(coreUpgrades),
          _startup(startup) {}
    PerksAutoUpgradeService(const PerksAutoUpgradeService&) = delete;
    PerksAutoUpgradeService& operator=(const PerksAutoUpgradeService&) = delete;

    // Runs RunAutoUpgrade once the start-up has succeeded (at once when it already has), unless core
    // upgrades are on then.
    void Initialize() override;
    // Stops waiting for the start-up.
    void Dispose() override;
    // Raises each type below the block start of the highest level minus one to that start (types
    // whose level follows the campaign stay as they are).
    void RunAutoUpgrade();
    // That block start for the highest level h: 5 * ((h - 1) / 5 - [(h - 1) mod 5 < 1]) + 1.
    [[nodiscard]] static int MinimumLevelFor(int highestLevel);

private:
    void RunOnceUnlessCoreUpgradesAreOn();

    PerksGroupDataProvider& _provider;
    PerksUpgradeService& _upgradeService;
    Skins::Upgrades::UpgradesController& _upgradesController;
    BottomMenu::ICoreUpgradesConfigWrapper& _coreUpgrades;
    project::Loading::AppInitializationController& _startup;
    platform::SubscriptionId _startupSubscription = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
