/*
 * Links the reward state event to the two popups: a claim hides the quests popup, shows the
 * rewards, and brings the quests popup back through a callback.
 */
#include "quests/game/rewards/TrophyRoadRewardIssueService.h"

#include "quests/game/rewards/QuestsRewardsViewProvider.h"
#include "quests/library/panel/IQuestViewController.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntityStateUpdater.h"

namespace brevok::Quests::TrophyRoad {

using Dravik::Quests::TrophyRoad::ETrophyRewardState;
using Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper;

void TrophyRoadRewardIssueService::Initialize() {
    // The callback keeps a bare this, so Dispose must run before the service is destroyed.
    _stateSubscription = _stateUpdater.RewardStateChanged.Subscribe(
        [this](TrophyRoadRewardWrapper& wrapper) { OnRewardStateChanged(wrapper); });
}

void TrophyRoadRewardIssueService::Dispose() {
    _stateUpdater.RewardStateChanged.Unsubscribe(_stateSubscription);
    _stateSubscription = 0;
}

void TrophyRoadRewardIssueService::OnRewardStateChanged(TrophyRoadRewardWrapper& wrapper) {
    if (wrapper.State() != ETrophyRewardState::CLAIMED) {
        return;
    }
    // The claim committed the state with the grant before announcing it: this only shows them.
    _questViewController.Hide();
    // Hide has to come first: with an empty reward list the callback runs at once, and a later
    // Hide would close the popup just reopened.
    _questsRewardsViewProvider.Show(wrapper, _config.GiftBoxData(),
                                    [this] { _questViewController.Show(""); });
}

}  // namespace brevok::Quests::TrophyRoad
