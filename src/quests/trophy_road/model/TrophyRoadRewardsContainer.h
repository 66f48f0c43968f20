// Owns the reward wrappers of every activated collection for the life of the app, by collection in
// creation order and all together. Lists handed out are live; callers must not change them.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadRewardWrapper;

class TrophyRoadRewardsContainer {
public:
    TrophyRoadRewardsContainer();
    ~TrophyRoadRewardsContainer();
    TrophyRoadRewardsContainer(const TrophyRoadRewardsContainer&) = delete;
    TrophyRoadRewardsContainer& operator=(const TrophyRoadRewardsContainer&) = delete;

    // Takes the wrapper and lists it under its collection and among all.
    TrophyRoadRewardWrapper& Add(std::unique_ptr<TrophyRoadRewardWrapper> wrapper);
    // The collection's wrappers in creation order; empty for an unknown collection.
    [[nodiscard]] const std::vector<TrophyRoadRewardWrapper*>& Get(const std::string& collectionId) const;
    // Every wrapper of every collection in creation order.
    [[nodiscard]] const std::vector<TrophyRoadRewardWrapper*>& GetAllRewardWrappers() const {
        return _allRewardWrappers;
    }

private:
    std::vector<std::unique_ptr<TrophyRoadRewardWrapper>> _owned;
    std::unordered_map<std::string, std::vector<TrophyRoadRewardWrapper*>> _rewardWrappersByCollectionId;
    std::vector<TrophyRoadRewardWrapper*> _allRewardWrappers;
    const std::vector<TrophyRoadRewardWrapper*> _empty{};
};

}  // namespace Dravik::Quests::TrophyRoad
