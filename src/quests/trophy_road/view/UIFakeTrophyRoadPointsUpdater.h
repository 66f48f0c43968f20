// The points text of a quest panel: the collection's displayed points as a decimal integer, from
// its start step until it is destroyed (whatever the panel's activation). Template fields:
// "pointsText". Main thread only.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests {
class QuestPanelCollectionIdContainer;
}

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadPointsHandler;
class TrophyRoadPointsService;

class UIFakeTrophyRoadPointsUpdater final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(TrophyRoadPointsService& trophyRoadPointsService,
                   QuestPanelCollectionIdContainer& idContainer);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(int points);

    platform::Ref<platform::Text> _pointsText;
    TrophyRoadPointsService* _trophyRoadPointsService = nullptr;
    QuestPanelCollectionIdContainer* _idContainer = nullptr;
    std::string _subscribedCollectionId;
    platform::SubscriptionId _fakePointsSubscription = 0;
    TrophyRoadPointsHandler* _handler = nullptr;
};

}  // namespace Dravik::Quests::TrophyRoad
