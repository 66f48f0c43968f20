// The road of a quest panel: shows the panel's collection's rewards when the panel is activated
// and parks them when it is deactivated. Template fields: "itemsSpawner" (UITrophyRoadItemsSpawner),
// "placement" (handed to the granters for analytics). Main thread only.
#pragma once

#include <string>

#include "platform/scene/Ref.h"
#include "quests/library/panel/UIBaseQuestPanelWidget.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests {
class QuestPanelCollectionIdContainer;
}

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadRewardsContainer;
class UITrophyRoadItemsSpawner;

class UITrophyRoadRewardsController final : public UIBaseQuestPanelWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(TrophyRoadRewardsContainer& trophyRoadRewardsContainer,
                   QuestPanelCollectionIdContainer& idContainer);

    void Activate() override;
    void Deactivate() override;
    // The same as Deactivate.
    void DespawnTrophyRoadRewards() { Deactivate(); }

private:
    platform::Ref<UITrophyRoadItemsSpawner> _itemsSpawner;
    std::string _placement;
    TrophyRoadRewardsContainer* _trophyRoadRewardsContainer = nullptr;
    QuestPanelCollectionIdContainer* _idContainer = nullptr;
};

}  // namespace Dravik::Quests::TrophyRoad
