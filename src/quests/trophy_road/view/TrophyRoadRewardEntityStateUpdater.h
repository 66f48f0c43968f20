// The one place a changed reward state is announced (RewardStateChanged, after the shown entity took
// the state's look), and the look of shown rewards as the displayed points move: a reward looks
// claimable only when it is AVAILABLE (a tap would claim it) and the displayed points of its
// collection reach its threshold. It never gives a look of LOCKED; the entity starts from its
// wrapper's state.
#pragma once

#include <map>
#include <string>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/library/analytics/ITrophyRoadRewardEvents.h"
#include "quests/library/systems/IQuestModule.h"

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadPointsService;
class TrophyRoadRewardEntitiesContainer;
class TrophyRoadRewardWrapper;
class UITrophyRoadRewardEntity;

class TrophyRoadRewardEntityStateUpdater final : public IQuestModule,
                                                 public Analytics::ITrophyRoadRewardEvents,
                                                 public platform::di::IInitializable,
                                                 public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<TrophyRoadRewardEntitiesContainer&, TrophyRoadPointsService&>;
    using Interfaces = platform::di::Interfaces<IQuestModule, Analytics::ITrophyRoadRewardEvents>;

    TrophyRoadRewardEntityStateUpdater(TrophyRoadRewardEntitiesContainer& entitiesContainer,
                                       TrophyRoadPointsService& pointsService);
    TrophyRoadRewardEntityStateUpdater(const TrophyRoadRewardEntityStateUpdater&) = delete;
    TrophyRoadRewardEntityStateUpdater& operator=(const TrophyRoadRewardEntityStateUpdater&) = delete;

    // Listens to shown entities.
    void Initialize() override;
    void Dispose() override;
    // Listens to the collection's displayed points.
    void Activate(const std::string& collectionId) override;
    void Deactivate(const std::string& collectionId) override;

    // The shown entity takes the wrapper's state, then RewardStateChanged.
    void OnRewardStateChanged(TrophyRoadRewardWrapper& wrapper);
    [[nodiscard]] platform::Event<TrophyRoadRewardWrapper&>& RewardStateChangedEvent() override {
        return RewardStateChanged;
    }

    // After every state change of every reward, also to the state it had.
    platform::Event<TrophyRoadRewardWrapper&> RewardStateChanged;

private:
    void UpdateEntityState(TrophyRoadRewardWrapper& wrapper, int points);
    void OnFakePointsAmountChanged(int points);

    TrophyRoadRewardEntitiesContainer& _entitiesContainer;
    TrophyRoadPointsService& _pointsService;
    platform::SubscriptionId _spawnedSubscription = 0;
    std::map<std::string, platform::SubscriptionId> _fakePointsSubscriptions;
};

}  // namespace Dravik::Quests::TrophyRoad
