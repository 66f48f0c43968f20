// Lays a road's rewards out along the content panel: ordered by effective threshold (stable), the
// largest spans the panel's width, so a marker sits where the bar's fill reaches its threshold; the
// last reward takes the final template. A road whose largest threshold is 0 or below has no scale:
// every marker sits at the start. Shown markers are listed in TrophyRoadRewardEntitiesContainer
// until DespawnItems; a road destroyed while shown (its popup or scene goes) takes its markers with
// it and drops them from the container first. Template fields: "contentPanel" (the road's area, parent of the
// markers), "rewardEntityTemplate", "finalRewardEntityTemplate" (template keys). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class RectTransform;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadItemSpawner;
class TrophyRoadRewardEntitiesContainer;
class TrophyRoadRewardWrapper;
class UITrophyRoadRewardEntity;

class UITrophyRoadItemsSpawner final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(TrophyRoadRewardEntitiesContainer& trophyEntitiesContainer,
                   TrophyRoadItemSpawner& trophyRoadItemSpawner);

    // Shows a marker for every wrapper (none for an empty road), each set up with the collection
    // and the placement and added to the entities container.
    void SpawnItems(const std::string& questsCollectionId,
                    const std::vector<TrophyRoadRewardWrapper*>& wrappers, const std::string& placement);
    // Parks every shown marker, then empties the entities container.
    void DespawnItems();

    // The x of a threshold on a road of this width whose largest threshold is maxPoints: 0 for a
    // road without a positive scale.
    [[nodiscard]] static float PositionOf(int pointsToClaim, int maxPoints, float width);
    [[nodiscard]] float ContentPanelWidth() const { return _contentPanelWidth; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::RectTransform> _contentPanel;
    std::string _rewardEntityTemplate;
    std::string _finalRewardEntityTemplate;
    TrophyRoadRewardEntitiesContainer* _trophyEntitiesContainer = nullptr;
    TrophyRoadItemSpawner* _trophyRoadItemSpawner = nullptr;
    float _contentPanelWidth = 0.0f;
    std::vector<platform::Ref<UITrophyRoadRewardEntity>> _spawned;
};

}  // namespace Dravik::Quests::TrophyRoad
