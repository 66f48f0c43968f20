/*
 * Connects a panel's activation to the road's markers. Activate reads the panel's collection id,
 * fetches that collection's reward wrappers and gives both to the items spawner with the
 * placement; Deactivate asks the same spawner to remove them.
 */
#include "quests/trophy_road/view/UITrophyRoadRewardsController.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/library/panel/QuestPanelCollectionIdContainer.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/view/UITrophyRoadItemsSpawner.h"

namespace Dravik::Quests::TrophyRoad {

void UITrophyRoadRewardsController::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITrophyRoadRewardsController>(registry, "UITrophyRoadRewardsController")
        .Field("itemsSpawner", &UITrophyRoadRewardsController::_itemsSpawner)
        .Field("placement", &UITrophyRoadRewardsController::_placement);
}

void UITrophyRoadRewardsController::Construct(TrophyRoadRewardsContainer& trophyRoadRewardsContainer,
                                              QuestPanelCollectionIdContainer& idContainer) {
    _trophyRoadRewardsContainer = &trophyRoadRewardsContainer;
    _idContainer = &idContainer;
}

void UITrophyRoadRewardsController::Activate() {
    UITrophyRoadItemsSpawner* spawner = _itemsSpawner.Get();
    // Construct sets both injected pointers together, so checking the id container also covers the
    // rewards container used below.
    if (spawner == nullptr || _idContainer == nullptr) {
        return;
    }
    const std::string& collectionId = _idContainer->CollectionId();
    spawner->SpawnItems(collectionId, _trophyRoadRewardsContainer->Get(collectionId), _placement);
}

void UITrophyRoadRewardsController::Deactivate() {
    // Needs only the spawner and no collection id, so it also works when Activate returned early
    // and no marker was shown.
    if (UITrophyRoadItemsSpawner* spawner = _itemsSpawner.Get()) {
        spawner->DespawnItems();
    }
}

}  // namespace Dravik::Quests::TrophyRoad
