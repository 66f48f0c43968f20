#include "core_upgrades/core/cards/UICoreUpgradeTutorialButton.h"

namespace brevok::CoreUpgrades {
namespace {

std::string MemberName(app::EUpgradeType type) {
    switch (type) {
        case app::EUpgradeType::None:
            return "None";
        case app::EUpgradeType::Limit:
            return "Limit";
        case app::EUpgradeType::Start:
            return "Start";
        case app::EUpgradeType::Spawn:
            return "Spawn";
        case app::EUpgradeType::Speed:
            return "Speed";
        case app::EUpgradeType::DuplicateOnSpawn:
            return "DuplicateOnSpawn";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void UICoreUpgradeTutorialButton::SetUpgradeType(app::EUpgradeType upgradeType) {
    _parameter = MemberName(upgradeType);
}

}  // namespace brevok::CoreUpgrades
