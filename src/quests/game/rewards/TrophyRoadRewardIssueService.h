// Shows what a claimed trophy-road reward gave. The claim has already granted the items and
// committed them with the CLAIMED state, so the popup only shows: a kill while it is open neither
// loses nor repeats the reward. On every CLAIMED announcement it hides the quests popup, shows the
// reward's items in the configured gift box, and when the player closes them reopens the quests
// popup on its default panel. Other states are ignored. Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/game/rewards/TrophyRoadRewardIssueConfig.h"

namespace Dravik::Quests {
class IQuestViewController;
namespace TrophyRoad {
class TrophyRoadRewardEntityStateUpdater;
class TrophyRoadRewardWrapper;
}  // namespace TrophyRoad
}  // namespace Dravik::Quests

namespace brevok::Quests::UI {
class QuestsRewardsViewProvider;
}

namespace brevok::Quests::TrophyRoad {

class TrophyRoadRewardIssueService final : public platform::di::IInitializable,
                                           public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<const TrophyRoadRewardIssueConfig&, UI::QuestsRewardsViewProvider&,
                                        Dravik::Quests::IQuestViewController&,
                                        Dravik::Quests::TrophyRoad::TrophyRoadRewardEntityStateUpdater&>;

    TrophyRoadRewardIssueService(const TrophyRoadRewardIssueConfig& config,
                                 UI::QuestsRewardsViewProvider& questsRewardsViewProvider,
                                 Dravik::Quests::IQuestViewController& questViewController,
                                 Dravik::Quests::TrophyRoad::TrophyRoadRewardEntityStateUpdater& stateUpdater)
        : _config(config),
          _questsRewardsViewProvider(questsRewardsViewProvider),
          _questViewController(questViewController),
          _stateUpdater(stateUpdater) {}
    TrophyRoadRewardIssueService(const TrophyRoadRewardIssueService&) = delete;
    TrophyRoadRewardIssueService& operator=(const TrophyRoadRewardIssueService&) = delete;

    // Listens to reward state announcements.
    void Initialize() override;
    void Dispose() override;

private:
    void OnRewardStateChanged(Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper& wrapper);

    const TrophyRoadRewardIssueConfig& _config;
    UI::QuestsRewardsViewProvider& _questsRewardsViewProvider;
    Dravik::Quests::IQuestViewController& _questViewController;
    Dravik::Quests::TrophyRoad::TrophyRoadRewardEntityStateUpdater& _stateUpdater;
    platform::SubscriptionId _stateSubscription = 0;
};

}  // namespace brevok::Quests::TrophyRoad
