// The trophy road's scene components, registered for templates and made injectable: the reward
// marker (UITrophyRoadRewardEntity), the road's layout (UITrophyRoadItemsSpawner over
// TrophyRoadRewardEntitiesContainer and TrophyRoadItemSpawner), and the panel widgets
// UITrophyRoadRewardsController, UITrophyRoadProgressBar and UIFakeTrophyRoadPointsUpdater (each
// over the panel's QuestPanelCollectionIdContainer). Call once in set-up code.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests::TrophyRoad {

void RegisterTrophyRoadComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors);

}  // namespace Dravik::Quests::TrophyRoad
