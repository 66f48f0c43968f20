// The badge of the quests button: its icon shows while a visible quest of a watched collection is
// COMPLETED (waiting to be collected) or a trophy reward of one is AVAILABLE (waiting to be
// claimed). It looks again on every quest state, reward state, collection activation and quest
// enabled change, from its start to its destruction. Template fields: "notificationIcon",
// "questCollectionIds".
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests {

namespace TrophyRoad {
class TrophyRoadRewardEntityStateUpdater;
class TrophyRoadRewardsContainer;
}  // namespace TrophyRoad
class QuestSystemsController;
class QuestTargetController;
class QuestsContainer;
class QuestsStateUpdater;

class UIQuestNotificationController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(QuestsStateUpdater& questsStateUpdater, QuestsContainer& questsContainer,
                   TrophyRoad::TrophyRoadRewardsContainer& trophyRoadRewardsContainer,
                   TrophyRoad::TrophyRoadRewardEntityStateUpdater& rewardEntityStateUpdater,
                   QuestSystemsController& questSystemsController,
                   QuestTargetController& questTargetController);

    // Whether something waits in the watched collections.
    [[nodiscard]] bool HasSomethingToCollect() const;
    void UpdateNotification();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::GameObject> _notificationIcon;
    std::vector<std::string> _questCollectionIds;
    QuestsStateUpdater* _questsStateUpdater = nullptr;
    QuestsContainer* _questsContainer = nullptr;
    TrophyRoad::TrophyRoadRewardsContainer* _trophyRoadRewardsContainer = nullptr;
    TrophyRoad::TrophyRoadRewardEntityStateUpdater* _rewardEntityStateUpdater = nullptr;
    QuestSystemsController* _questSystemsController = nullptr;
    QuestTargetController* _questTargetController = nullptr;
    platform::SubscriptionId _questState = 0;
    platform::SubscriptionId _rewardState = 0;
    platform::SubscriptionId _systemState = 0;
    platform::SubscriptionId _enabled = 0;
    bool _subscribed = false;
};

}  // namespace Dravik::Quests
