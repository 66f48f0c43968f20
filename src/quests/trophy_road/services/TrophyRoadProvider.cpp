/*
 * Joins the reward wrappers, the points service, the granters and the settings store into single
 * operations. A state change runs through the wrapper's ChangeState and then the entity state
 * updater, while points go to the handler of the named collection. Claiming and changing a whole
 * road commit by themselves; the finer operations leave that to the caller, who can group several
 * before SaveData.
 */
#include "quests/trophy_road/services/TrophyRoadProvider.h"

#include "platform/store/ISettingsStore.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"
#include "quests/trophy_road/rewards/ITrophyRewardCollect.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntityStateUpdater.h"

namespace Dravik::Quests {

using TrophyRoad::ETrophyRewardState;
using TrophyRoad::TrophyRoadRewardWrapper;

TrophyRoadProvider::TrophyRoadProvider(std::vector<TrophyRoad::ITrophyRewardCollect*> rewardCollects,
                                       TrophyRoad::TrophyRoadRewardEntityStateUpdater& entityStateUpdater,
                                       TrophyRoad::TrophyRoadRewardsContainer& rewardsContainer,
                                       TrophyRoad::TrophyRoadPointsService& pointsService,
                                       platform::ISettingsStore& store)
    : _rewardCollects(std::move(rewardCollects)),
      _entityStateUpdater(entityStateUpdater),
      _rewardsContainer(rewardsContainer),
      _pointsService(pointsService),
      _store(store) {}

void TrophyRoadProvider::TryClaimReward(const std::string& collectionId, TrophyRoadRewardWrapper& wrapper,
                                        const std::string& placement) {
    wrapper.ChangeState(ETrophyRewardState::CLAIMED);
    // A reward without data is still claimed, committed and announced; it just grants nothing.
    if (const auto& rewardsData = wrapper.RewardsData()) {
        for (const auto& reward : rewardsData->Rewards()) {
            if (reward == nullptr) {
                continue;
            }
            // The result is ignored and the loop does not stop at the first true, so two granters
            // that accept the same item both grant it.
            for (TrophyRoad::ITrophyRewardCollect* collect : _rewardCollects) {
                collect->TryCollect(collectionId, *reward, placement);
            }
        }
    }
    // The claimed state and what it granted land in one commit: a kill leaves both or neither.
    _store.Save();
    // Comes after the commit, so whatever reacts to the announcement finds the claim already
    // stored.
    _entityStateUpdater.OnRewardStateChanged(wrapper);
}

void TrophyRoadProvider::ChangeAllRewardsState(const std::string& collectionId, ETrophyRewardState state) {
    // Sets and announces rewards that are already in the state as well, and does not compare
    // points with thresholds.
    for (TrophyRoadRewardWrapper* wrapper : _rewardsContainer.Get(collectionId)) {
        ChangeRewardState(*wrapper, state);
    }
    _store.Save();
}

void TrophyRoadProvider::ChangeRewardState(TrophyRoadRewardWrapper& wrapper, ETrophyRewardState state) {
    wrapper.ChangeState(state);
    _entityStateUpdater.OnRewardStateChanged(wrapper);
}

void TrophyRoadProvider::AddPoints(const std::string& collectionId, int amount) {
    _pointsService.Get(collectionId).AddPoints(amount);
}

int TrophyRoadProvider::GetPoints(const std::string& collectionId) const {
    return _pointsService.Get(collectionId).Points();
}

bool TrophyRoadProvider::CanMarkRewardAsAvailable(const TrophyRoadRewardWrapper& wrapper) const {
    // The state is tested first, so GetPoints, which throws for an inactive collection, is not
    // reached for a reward that is already AVAILABLE or CLAIMED. The threshold itself counts: with
    // 80 to claim, 79 points give false and 80 give true.
    return wrapper.State() == ETrophyRewardState::LOCKED &&
           GetPoints(wrapper.CollectionId()) >= wrapper.GetPointsToClaim();
}

void TrophyRoadProvider::SaveData() {
    _store.Save();
}

}  // namespace Dravik::Quests
