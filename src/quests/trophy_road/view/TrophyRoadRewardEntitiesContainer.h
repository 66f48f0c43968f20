// The rewards shown now: each shown entity with its wrapper, in the order of showing. The entities
// belong to the scene; whoever destroys one removes it first (RemoveAll before the road is hidden).
#pragma once

#include <map>
#include <vector>

#include "platform/core/Event.h"

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadRewardWrapper;
class UITrophyRoadRewardEntity;

class TrophyRoadRewardEntitiesContainer {
public:
    TrophyRoadRewardEntitiesContainer() = default;
    TrophyRoadRewardEntitiesContainer(const TrophyRoadRewardEntitiesContainer&) = delete;
    TrophyRoadRewardEntitiesContainer& operator=(const TrophyRoadRewardEntitiesContainer&) = delete;

    // Records the pair, then Spawned.
    void Add(TrophyRoadRewardWrapper& wrapper, UITrophyRoadRewardEntity& entity);
    // Removes the shown entities from the last to the first, each with Despawned.
    void RemoveAll();

    // The entity shown for the wrapper; null when none is.
    [[nodiscard]] UITrophyRoadRewardEntity* GetUIEntity(const TrophyRoadRewardWrapper& wrapper) const;
    [[nodiscard]] bool TryGetUIEntity(const TrophyRoadRewardWrapper& wrapper, UITrophyRoadRewardEntity*& entity) const;
    // The wrapper of a shown entity; null when the entity is not shown.
    [[nodiscard]] TrophyRoadRewardWrapper* GetRewardConfig(const UITrophyRoadRewardEntity& entity) const;
    [[nodiscard]] bool TryGetRewardConfig(const UITrophyRoadRewardEntity& entity,
                                          TrophyRoadRewardWrapper*& wrapper) const;
    [[nodiscard]] const std::vector<TrophyRoadRewardWrapper*>& RewardWrappers() const { return _rewardWrappers; }
    [[nodiscard]] const std::vector<UITrophyRoadRewardEntity*>& RewardEntities() const { return _rewardEntities; }

    platform::Event<UITrophyRoadRewardEntity&, TrophyRoadRewardWrapper&> Spawned;
    platform::Event<UITrophyRoadRewardEntity&, TrophyRoadRewardWrapper&> Despawned;

private:
    void Remove(UITrophyRoadRewardEntity& entity);

    std::map<const TrophyRoadRewardWrapper*, UITrophyRoadRewardEntity*> _uiRewardByConfigs;
    std::map<const UITrophyRoadRewardEntity*, TrophyRoadRewardWrapper*> _configByUiRewards;
    std::vector<TrophyRoadRewardWrapper*> _rewardWrappers;
    std::vector<UITrophyRoadRewardEntity*> _rewardEntities;
};

}  // namespace Dravik::Quests::TrophyRoad
