// The trophy road of one quest collection: its rewards in authoring order. TrophyRoadConfigs holds
// every road the game ships, bound once in the container; the reward configs do not move while it
// lives (the wrappers refer to them), so the sheet changes them in place only.
#pragma once

#include <string>
#include <vector>

#include "quests/trophy_road/config/TrophyRoadRewardConfig.h"

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadConfig {
public:
    TrophyRoadConfig() = default;
    TrophyRoadConfig(std::string collectionId, std::vector<TrophyRoadRewardConfig> rewards)
        : _collectionId(std::move(collectionId)), _rewards(std::move(rewards)) {}

    [[nodiscard]] const std::string& CollectionId() const { return _collectionId; }
    [[nodiscard]] const std::vector<TrophyRoadRewardConfig>& Rewards() const { return _rewards; }

    // The first reward whose id equals id exactly; false (with a warning naming the id and the
    // road) and null when there is none. The pointer stays valid for the config's life.
    [[nodiscard]] bool TryGetConfig(const std::string& id, TrophyRoadRewardConfig*& config);

private:
    std::string _collectionId;
    std::vector<TrophyRoadRewardConfig> _rewards;
};

class TrophyRoadConfigs {
public:
    TrophyRoadConfigs() = default;
    explicit TrophyRoadConfigs(std::vector<TrophyRoadConfig> roads) : _roads(std::move(roads)) {}

    [[nodiscard]] const std::vector<TrophyRoadConfig>& Roads() const { return _roads; }
    [[nodiscard]] std::vector<TrophyRoadConfig>& MutableRoads() { return _roads; }

private:
    std::vector<TrophyRoadConfig> _roads;
};

}  // namespace Dravik::Quests::TrophyRoad
