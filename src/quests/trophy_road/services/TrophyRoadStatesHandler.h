// Pays a collected quest's trophy amount into its collection's points and makes every LOCKED reward
// of any collection whose points reach its threshold AVAILABLE; the quest's flag, the points and
// those states are committed together. Locks a collection's whole road at its timer's reset.
#pragma once

#include <map>
#include <string>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/library/systems/IQuestModule.h"

namespace Dravik::Quests {
class QuestWrapper;
class QuestsStateUpdater;
class TrophyRoadProvider;
namespace Timer {
class QuestResetTimerService;
}
}  // namespace Dravik::Quests

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadRewardsContainer;

class TrophyRoadStatesHandler final : public IQuestModule,
                                      public platform::di::IInitializable,
                                      public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<QuestsStateUpdater&, TrophyRoadProvider&, TrophyRoadRewardsContainer&,
                                        Timer::QuestResetTimerService&>;
    using Interfaces = platform::di::Interfaces<IQuestModule>;

    TrophyRoadStatesHandler(QuestsStateUpdater& questsStateUpdater, TrophyRoadProvider& trophyRoadProvider,
                            TrophyRoadRewardsContainer& rewardsContainer,
                            Timer::QuestResetTimerService& questResetTimerService);
    TrophyRoadStatesHandler(const TrophyRoadStatesHandler&) = delete;
    TrophyRoadStatesHandler& operator=(const TrophyRoadStatesHandler&) = delete;

    // Listens to quest state changes.
    void Initialize() override;
    void Dispose() override;
    // Listens to the collection timer's Reset.
    void Activate(const std::string& collectionId) override;
    void Deactivate(const std::string& collectionId) override;

private:
    void OnQuestStateChanged(QuestWrapper& quest);
    void OnReset(const std::string& collectionId);
    void MarkAvailableRewards();

    QuestsStateUpdater& _questsStateUpdater;
    TrophyRoadProvider& _trophyRoadProvider;
    TrophyRoadRewardsContainer& _rewardsContainer;
    Timer::QuestResetTimerService& _questResetTimerService;
    platform::SubscriptionId _stateSubscription = 0;
    std::map<std::string, platform::SubscriptionId> _resetSubscriptions;
};

}  // namespace Dravik::Quests::TrophyRoad
