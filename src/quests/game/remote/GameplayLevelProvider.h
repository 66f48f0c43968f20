// The quests' view of the campaign level: the battle's level counter (GameplayDataController) with
// its change event passed on as it is raised. Lives as long as the container.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "quests/library/systems/ILevelProvider.h"

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::Quests::Remote {

class GameplayLevelProvider final : public Dravik::Quests::QuestSystemActivator::ILevelProvider {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Quests::QuestSystemActivator::ILevelProvider>;
    using Inject = platform::di::Inject<Gameplays::ILevelProvider&>;
    explicit GameplayLevelProvider(Gameplays::ILevelProvider& gameplayData);
    GameplayLevelProvider(const GameplayLevelProvider&) = delete;
    GameplayLevelProvider& operator=(const GameplayLevelProvider&) = delete;

    [[nodiscard]] int AbsoluteLevelNum() const override;

private:
    Gameplays::ILevelProvider& _gameplayData;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Quests::Remote
