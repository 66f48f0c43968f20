/*
 * Listens for reward claims and, for idle ones, asks the step system to proceed on the matching
 * trigger key.
 */
#include "daily/idle_earning/tutorials/TutorialIdleEarningRewardClaimHandler.h"

#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "menu/tutorials/handlers/TutorialStepEndTrigger.h"

namespace brevok::App::Tutorials {

void TutorialIdleEarningRewardClaimHandler::Initialize() {
    // The event's second argument plays no part in the decision and is dropped.
    _subscriptions.Add(_idleEarningRewardsService.RewardClaimed,
                       [this](bool isInstant, int) { OnRewardClaimed(isInstant); });
}

void TutorialIdleEarningRewardClaimHandler::OnRewardClaimed(bool isInstant) {
    if (isInstant) {
        return;
    }
    // The predicate accepts whatever text it receives, so it puts no further condition on the
    // match.
    TutorialStepEndTrigger::TryProceed(_tutorialStepSystem, TriggerKeys::IDLE_REWARD_CLAIMED,
                                       ETriggerIdMatch::IgnoreCase, [](std::string_view) { return true; });
}

}  // namespace brevok::App::Tutorials
