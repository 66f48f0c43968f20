// The trophy road's operations: claiming a reward, changing reward states with their announcement,
// and the points of a collection. Writes go to the settings store at once; a whole operation
// (a claim, a change of a road's states, or what its caller groups and ends with SaveData) is
// committed once, so a kill leaves all of it or none.
#pragma once

#include <string>
#include <vector>

#include "platform/di/Inject.h"
#include "quests/trophy_road/config/ETrophyRewardState.h"
#include "quests/trophy_road/rewards/ITrophyRewardCollect.h"

namespace platform {
class ISettingsStore;
}

namespace Dravik::Quests::TrophyRoad {
class ITrophyRewardCollect;
class TrophyRoadPointsService;
class TrophyRoadRewardEntityStateUpdater;
class TrophyRoadRewardWrapper;
class TrophyRoadRewardsContainer;
}  // namespace Dravik::Quests::TrophyRoad

namespace Dravik::Quests {

class TrophyRoadProvider {
public:
    using Inject = platform::di::Inject<std::vector<TrophyRoad::ITrophyRewardCollect*>,
                                        TrophyRoad::TrophyRoadRewardEntityStateUpdater&,
                                        TrophyRoad::TrophyRoadRewardsContainer&,
                                        TrophyRoad::TrophyRoadPointsService&, platform::ISettingsStore&>;

    TrophyRoadProvider(std::vector<TrophyRoad::ITrophyRewardCollect*> rewardCollects,
                       TrophyRoad::TrophyRoadRewardEntityStateUpdater& entityStateUpdater,
                       TrophyRoad::TrophyRoadRewardsContainer& rewardsContainer,
                       TrophyRoad::TrophyRoadPointsService& pointsService, platform::ISettingsStore& store);
    TrophyRoadProvider(const TrophyRoadProvider&) = delete;
    TrophyRoadProvider& operator=(const TrophyRoadProvider&) = delete;

    // CLAIMED, then every item offered to every granter in order (an item no granter handles grants
    // nothing), then one commit of the state and the grants, then the announcement. Checks no
    // state: the tap on an AVAILABLE reward is its caller.
    void TryClaimReward(const std::string& collectionId, TrophyRoad::TrophyRoadRewardWrapper& wrapper,
                        const std::string& placement);
    // Every reward of the collection's road to the state, each announced; one commit.
    void ChangeAllRewardsState(const std::string& collectionId, TrophyRoad::ETrophyRewardState state);
    // Sets, writes and announces the state; the caller commits (SaveData).
    void ChangeRewardState(TrophyRoad::TrophyRoadRewardWrapper& wrapper,
                           TrophyRoad::ETrophyRewardState state);

    // Adds to the active collection's real points; the caller commits (SaveData). Throws
    // std::out_of_range for a collection that is not active.
    void AddPoints(const std::string& collectionId, int amount);
    // The active collection's real points; throws as AddPoints.
    [[nodiscard]] int GetPoints(const std::string& collectionId) const;
    // True when the reward is LOCKED and its collection's real points reach its threshold.
    [[nodiscard]] bool CanMarkRewardAsAvailable(const TrophyRoad::TrophyRoadRewardWrapper& wrapper) const;

    // Commits every write so far.
    void SaveData();

private:
    std::vector<TrophyRoad::ITrophyRewardCollect*> _rewardCollects;
    TrophyRoad::TrophyRoadRewardEntityStateUpdater& _entityStateUpdater;
    TrophyRoad::TrophyRoadRewardsContainer& _rewardsContainer;
    TrophyRoad::TrophyRoadPointsService& _pointsService;
    platform::ISettingsStore& _store;
};

}  // namespace Dravik::Quests
