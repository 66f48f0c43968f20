// Taps on shown rewards: every tap raises Clicked (the tooltip of a LOCKED reward listens); a tap on
// an AVAILABLE reward claims it.
#pragma once

#include <map>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Quests {
class TrophyRoadProvider;
}

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadRewardEntitiesContainer;
class TrophyRoadRewardWrapper;
class UITrophyRoadRewardEntity;

class TrophyRoadRewardClickController final : public platform::di::IInitializable,
                                              public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<TrophyRoadRewardEntitiesContainer&, TrophyRoadProvider&>;

    TrophyRoadRewardClickController(TrophyRoadRewardEntitiesContainer& entitiesContainer,
                                    TrophyRoadProvider& trophyRoadProvider)
        : _entitiesContainer(entitiesContainer), _trophyRoadProvider(trophyRoadProvider) {}
    TrophyRoadRewardClickController(const TrophyRoadRewardClickController&) = delete;
    TrophyRoadRewardClickController& operator=(const TrophyRoadRewardClickController&) = delete;

    // Listens to entities being shown and removed.
    void Initialize() override;
    void Dispose() override;

    // (entity, its wrapper) for every tap on a shown reward, whatever its state.
    platform::Event<UITrophyRoadRewardEntity&, TrophyRoadRewardWrapper&> Clicked;

private:
    void OnClicked(UITrophyRoadRewardEntity& entity);

    TrophyRoadRewardEntitiesContainer& _entitiesContainer;
    TrophyRoadProvider& _trophyRoadProvider;
    platform::SubscriptionId _spawnedSubscription = 0;
    platform::SubscriptionId _despawnedSubscription = 0;
    std::map<const UITrophyRoadRewardEntity*, platform::SubscriptionId> _clickSubscriptions;
};

}  // namespace Dravik::Quests::TrophyRoad
