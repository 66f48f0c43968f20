/*
 * Passes the component registry and the injectors to the Register function of each trophy-road
 * scene component in turn.
 */
#include "quests/trophy_road/view/TrophyRoadComponents.h"

#include "quests/trophy_road/view/UIFakeTrophyRoadPointsUpdater.h"
#include "quests/trophy_road/view/UITrophyRoadItemsSpawner.h"
#include "quests/trophy_road/view/UITrophyRoadProgressBar.h"
#include "quests/trophy_road/view/UITrophyItemTutorialButton.h"
#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"
#include "quests/trophy_road/view/UITrophyRoadRewardsController.h"

namespace Dravik::Quests::TrophyRoad {

// Keeps no state of its own: both arguments go on unchanged to every Register call. A component
// added to the road needs its own line here to be covered by this one call.
void RegisterTrophyRoadComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    UITrophyRoadRewardEntity::Register(registry, injectors);
    UITrophyItemTutorialButton::Register(registry, injectors);
    UITrophyRoadItemsSpawner::Register(registry, injectors);
    UITrophyRoadRewardsController::Register(registry, injectors);
    UITrophyRoadProgressBar::Register(registry, injectors);
    UIFakeTrophyRoadPointsUpdater::Register(registry, injectors);
}

}  // namespace Dravik::Quests::TrophyRoad
