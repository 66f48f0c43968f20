/*
 * Turns a list of reward wrappers into markers placed along a panel. SpawnItems sorts the
 * wrappers, takes the largest threshold as the scale, and spawns, positions and fills a marker for
 * each, recording it both here and in the shared entities container. DespawnItems hands the
 * markers back to the item spawner, while OnDestroy only drops the records. The panel width
 * measured in Awake feeds every position, so Awake has to run before SpawnItems.
 */
#include "quests/trophy_road/view/UITrophyRoadItemsSpawner.h"

#include <algorithm>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/view/TrophyRoadItemSpawner.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntitiesContainer.h"
#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"

namespace Dravik::Quests::TrophyRoad {

void UITrophyRoadItemsSpawner::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITrophyRoadItemsSpawner>(registry, "UITrophyRoadItemsSpawner")
        .Field("contentPanel", &UITrophyRoadItemsSpawner::_contentPanel)
        .Field("rewardEntityTemplate", &UITrophyRoadItemsSpawner::_rewardEntityTemplate)
        .Field("finalRewardEntityTemplate", &UITrophyRoadItemsSpawner::_finalRewardEntityTemplate);
}

void UITrophyRoadItemsSpawner::Construct(TrophyRoadRewardEntitiesContainer& trophyEntitiesContainer,
                                         TrophyRoadItemSpawner& trophyRoadItemSpawner) {
    _trophyEntitiesContainer = &trophyEntitiesContainer;
    _trophyRoadItemSpawner = &trophyRoadItemSpawner;
}

void UITrophyRoadItemsSpawner::Awake() {
    if (platform::RectTransform* panel = _contentPanel.Get()) {
        // Measured once; a later resize of the panel does not move the markers or change this
        // value.
        _contentPanelWidth = panel->Size().x;
    }
}

void UITrophyRoadItemsSpawner::OnDestroy() {
    // The markers under the content panel are being destroyed with it: nobody may reach them after.
    if (!_spawned.empty() && _trophyEntitiesContainer != nullptr) {
        // RemoveAll empties the whole container, so it is called only while this road still has
        // markers recorded; after DespawnItems there are none.
        _trophyEntitiesContainer->RemoveAll();
    }
    _spawned.clear();
}

float UITrophyRoadItemsSpawner::PositionOf(int pointsToClaim, int maxPoints, float width) {
    if (maxPoints <= 0) {
        return 0.0f;
    }
    // With a width of 1000 and 200 points at most, a point takes 5 units, so a threshold of 50
    // sits at 250 and one of 200 at 1000. The check above keeps the division away from zero.
    const float widthPerPoint = width / static_cast<float>(maxPoints);
    return widthPerPoint * static_cast<float>(pointsToClaim);
}

void UITrophyRoadItemsSpawner::SpawnItems(const std::string& questsCollectionId,
                                          const std::vector<TrophyRoadRewardWrapper*>& wrappers,
                                          const std::string& placement) {
    if (wrappers.empty() || _trophyRoadItemSpawner == nullptr) {
        return;
    }
    // Sorting works on a copy, as the caller's list is const. For thresholds 50, 100 and 100 the
    // two equal ones keep their given order and share a position, and the later of them gets the
    // final template.
    std::vector<TrophyRoadRewardWrapper*> ordered = wrappers;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TrophyRoadRewardWrapper* left, const TrophyRoadRewardWrapper* right) {
                         return left->GetPointsToClaim() < right->GetPointsToClaim();
                     });
    // Valid because the list is sorted and was checked for being empty.
    const int maxPoints = ordered.back()->GetPointsToClaim();
    platform::GameObject* parent =
        _contentPanel.Get() != nullptr ? &_contentPanel.Get()->GetGameObject() : nullptr;
    for (std::size_t index = 0; index < ordered.size(); ++index) {
        TrophyRoadRewardWrapper& wrapper = *ordered[index];
        // A road with a single reward has its only marker count as the last one, at the full width
        // when its threshold is positive.
        const bool last = index + 1 == ordered.size();
        UITrophyRoadRewardEntity* entity =
            _trophyRoadItemSpawner->Spawn(last ? _finalRewardEntityTemplate : _rewardEntityTemplate, parent);
        if (entity == nullptr) {
            // A marker that could not be spawned leaves a gap; the others keep their places, since
            // the scale was taken from the wrappers beforehand.
            continue;
        }
        const int pointsToClaim = wrapper.GetPointsToClaim();
        if (platform::RectTransform* rect = entity->RectTransform()) {
            rect->SetAnchoredPosition({PositionOf(pointsToClaim, maxPoints, _contentPanelWidth), 0.0f});
        }
        // Filled before it is listed, so whoever finds the marker through the container already
        // sees its ids and state.
        entity->Setup(wrapper.Id(), questsCollectionId, wrapper.State(), pointsToClaim, placement);
        _spawned.emplace_back(entity);
        _trophyEntitiesContainer->Add(wrapper, *entity);
    }
}

void UITrophyRoadItemsSpawner::DespawnItems() {
    if (_trophyRoadItemSpawner != nullptr) {
        for (const auto& spawned : _spawned) {
            // A reference that no longer resolves is skipped, as there is no marker left to hand
            // back.
            if (UITrophyRoadRewardEntity* entity = spawned.Get()) {
                _trophyRoadItemSpawner->Despawn(*entity);
            }
        }
    }
    _spawned.clear();
    if (_trophyEntitiesContainer != nullptr) {
        _trophyEntitiesContainer->RemoveAll();
    }
}

}  // namespace Dravik::Quests::TrophyRoad
