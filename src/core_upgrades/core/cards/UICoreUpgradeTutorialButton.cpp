#include "core_upgrades/core/cards/UICoreUpgradeTutorialButton.h"

#include "core_upgrades/core/config/CoreUpgradesConfig.h"

namespace brevok::CoreUpgrades {

void UICoreUpgradeTutorialButton::SetUpgradeType(app::EUpgradeType upgradeType) {
    _parameter = CoreUpgradesConfig::UpgradeTypeName(upgradeType);
}

}  // namespace brevok::CoreUpgrades
