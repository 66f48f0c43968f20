/*
 * Listens for trophy-road reward changes and offers the claimed ones to the tutorial step system.
 * Rewards in other states are dropped early, so TryProceed runs only for CLAIMED, with a matcher
 * that ties the step to one reward id.
 */
#include "quests/game/tutorials/TutorialTrophyRewardStateChangeHandler.h"

#include "menu/tutorials/handlers/TutorialStepEndTrigger.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntityStateUpdater.h"

namespace brevok::App::Tutorials {

void TutorialTrophyRewardStateChangeHandler::Initialize() {
    _subscriptions.Add(_trophyRoadRewardEntityStateUpdater.RewardStateChanged,
                       [this](Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper& reward) {
                           OnRewardStateChanged(reward);
                       });
}

void TutorialTrophyRewardStateChangeHandler::OnRewardStateChanged(
    const Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper& reward) {
    if (reward.State() != Dravik::Quests::TrophyRoad::ETrophyRewardState::CLAIMED) {
        return;
    }
    // The key alone is not enough to end a step, since the matcher must accept its parameter too:
    // a step naming "road_5" stays open when "road_4" is claimed.
    TutorialStepEndTrigger::TryProceed(_tutorialStepSystem, TriggerKeys::TROPHY_REWARD_COLLECTED,
                                       ETriggerIdMatch::IgnoreCase,
                                       [&reward](std::string_view parameter) { return parameter == reward.Id(); });
}

}  // namespace brevok::App::Tutorials
