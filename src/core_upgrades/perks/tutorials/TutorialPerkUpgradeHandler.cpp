/*
 * Turns each applied perk upgrade into a parameter string and offers it to the tutorial step
 * system, which may end the waiting step. Initialize starts the listening and Dispose clears it.
 */
#include "core_upgrades/perks/tutorials/TutorialPerkUpgradeHandler.h"

#include <cctype>

#include "app/types/UpgradeTypeExtensions.h"
#include "core_upgrades/perks/screen/PerksController.h"
#include "menu/tutorials/handlers/TutorialStepEndTrigger.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::App::Tutorials {

std::string TutorialPerkUpgradeHandler::ParameterFor(app::EUpgradeType type, int level) {
    std::string parameter(app::UpgradeTypeExtensions::MemberName(type));
    for (char& c : parameter) {
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values other than EOF.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return parameter + "_" + std::to_string(level);
}

void TutorialPerkUpgradeHandler::Initialize() {
    _subscriptions.Add(_perksController.DataUpdatedOnUpgrade, [this](app::EUpgradeType type) { OnUpgraded(type); });
}

void TutorialPerkUpgradeHandler::OnUpgraded(app::EUpgradeType type) {
    // The level is read when the event arrives, so the event has to follow the raise: going from 1
    // to 2 must give a parameter ending in "_2".
    const std::string expected = ParameterFor(type, _upgradesController.GetPlayerUpgradeLevel(type));
    TutorialStepEndTrigger::TryProceed(_tutorialStepSystem, TriggerKeys::PERK_UPGRADE, ETriggerIdMatch::IgnoreCase,
                                       [&expected](std::string_view parameter) { return parameter == expected; });
}

}  // namespace brevok::App::Tutorials
