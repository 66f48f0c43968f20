/*
 * Reads the tutorial's config record and decides whether the tutorial may start now.
 */
#include "core_upgrades/core/tutorials/CoreUpgradeTutorialStarter.h"

#include <string>

#include "app/types/UpgradeTypeExtensions.h"
#include "battle/progress/GameplayDataController.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "menu/tutorials/TutorialStarterConfigReader.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"

namespace brevok::App::Tutorials {

CoreUpgradeTutorialStarterConfig CoreUpgradeTutorialStarterConfig::Load(const nlohmann::json& record,
                                                                        std::string_view source) {
    CoreUpgradeTutorialStarterConfig config;
    platform::JsonRecordReader reader(record, std::string(source), "CoreUpgradeTutorialStarterConfig");
    Dravik::Tutorials::ReadStarterConfig(reader, config);
    std::string type;
    reader.Read("upgrade_type", type);
    // An empty name skips the parse and this warning, leaving None. A misspelt name such as
    // "Spwan" is reported and also ends as None, so a bad record still yields a config.
    if (!type.empty() && !app::UpgradeTypeExtensions::TryParse(type, config._upgradeType)) {
        reader.Warn("unknown 'upgrade_type' '" + type + "'; None kept");
    }
    return config;
}

// All conditions must hold, and the first false one ends the test. With an opening level of 5, a
// player at level 5 whose upgrade is at level 1 passes this far and then needs the currency; at
// upgrade level 2 the answer is no.
bool CoreUpgradeTutorialStarter::ShouldStart() const {
    const app::EUpgradeType type = StarterConfig.UpgradeType();
    return IsEnabled() && _coreUpgradesConfigWrapper.IsEnabled() &&
           _gameplayDataController.AbsoluteLevelNum() >= _coreUpgradesConfigWrapper.AvailableFromLevel() &&
           _upgradeItemDataProvider.GetLevel(type) <= 1 && _upgradeItemDataProvider.CanBeUpgradedByCurrency(type);
}

}  // namespace brevok::App::Tutorials
