/*
 * Listens for skin upgrades and offers each one above level 0 to the step end trigger.
 */
#include "skins/inventory/tutorials/TutorialSkinUpgradeHandler.h"

#include "menu/tutorials/handlers/TutorialStepEndTrigger.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

namespace brevok::App::Tutorials {

void TutorialSkinUpgradeHandler::Initialize() {
    _subscriptions.Add(_playerSkinsUpgradesController.Upgraded,
                       [this](const Skins::BrevokSkin& skin, int level) { OnUpgraded(skin, level); });
}

void TutorialSkinUpgradeHandler::OnUpgraded(const Skins::BrevokSkin& skin, int upgradeLevel) {
    if (upgradeLevel == 0) {
        return;
    }
    // Ignoring case applies to the trigger key alone. The id is compared exactly, so "Leader_a"
    // doesn't fit "leader_a", and an empty parameter is no wildcard here, unlike in the selection
    // handler.
    TutorialStepEndTrigger::TryProceed(_tutorialStepSystem, TriggerKeys::SKIN_UPGRADE, ETriggerIdMatch::IgnoreCase,
                                       [&skin](std::string_view parameter) { return parameter == skin.Id(); });
}

}  // namespace brevok::App::Tutorials
