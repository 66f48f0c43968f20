/*
 * Turns the service's UpgradeCompleted event into an attempt to end a tutorial step; the predicate
 * is true for every id, so the step's parameter cannot hold it back.
 */
#include "core_upgrades/core/tutorials/TutorialCoreUpgradeHandler.h"

#include "core_upgrades/core/model/CoreUpgradesService.h"
#include "menu/tutorials/handlers/TutorialStepEndTrigger.h"

namespace brevok::App::Tutorials {

void TutorialCoreUpgradeHandler::Initialize() {
    _subscriptions.Add(_coreUpgradesService.UpgradeCompleted, [this](app::EUpgradeType, app::ECostType) {
        TutorialStepEndTrigger::TryProceed(_tutorialStepSystem, TriggerKeys::CORE_UPGRADE,
                                           ETriggerIdMatch::IgnoreCase, [](std::string_view) { return true; });
    });
}

}  // namespace brevok::App::Tutorials
