/*
 * Listens to the ability service for requests and, when the owner is the player, asks the step
 * system to end the current tutorial step.
 */
#include "abilities/leader/tutorials/TutorialAbilityUseHandler.h"

#include "abilities/leader/LeaderAbilityService.h"
#include "menu/tutorials/handlers/TutorialStepEndTrigger.h"

namespace brevok::App::Tutorials {

void TutorialAbilityUseHandler::Initialize() {
    _subscriptions.Add(_leaderAbilityService.AbilityRequested,
                       [this](app::PlayerType owner, app::ESkillType) { OnAbilityRequested(owner); });
}

void TutorialAbilityUseHandler::OnAbilityRequested(app::PlayerType owner) {
    if (owner != app::PlayerType::Player) {
        return;
    }
    // The predicate accepts whatever it is given, so only the trigger id decides; the ability's
    // kind was already dropped by the subscription.
    TutorialStepEndTrigger::TryProceed(_tutorialStepSystem, TriggerKeys::ABILITY_REQUESTED,
                                       ETriggerIdMatch::IgnoreCase, [](std::string_view) { return true; });
}

}  // namespace brevok::App::Tutorials
