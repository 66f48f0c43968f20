// The catalogue of stage reward sets: an ordered list of (id, rewards). The campaign sheet replaces
// it at start-up (unless the new list holds the same data); the win screen asks for the set of the
// stage just won. Main thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/rewards/RewardsCollectionData.h"

namespace brevok::Gameplays {

class LevelStageRewardsData {
public:
    LevelStageRewardsData() = default;
    LevelStageRewardsData(std::string id, project::Rewards::RewardsCollectionData rewards)
        : _id(std::move(id)), _rewardsCollectionData(std::move(rewards)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const project::Rewards::RewardsCollectionData& RewardsCollectionData() const {
        return _rewardsCollectionData;
    }
    // Takes other's rewards; the id stays.
    void SetBalance(const LevelStageRewardsData& other) {
        _rewardsCollectionData.SetBalance(other._rewardsCollectionData.Rewards());
    }
    [[nodiscard]] bool Equals(const LevelStageRewardsData& other) const {
        return _id == other._id && _rewardsCollectionData.Equals(other._rewardsCollectionData.Rewards());
    }

private:
    std::string _id;
    project::Rewards::RewardsCollectionData _rewardsCollectionData;
};

class LevelsStagesRewardsConfig {
public:
    LevelsStagesRewardsConfig() = default;
    explicit LevelsStagesRewardsConfig(std::vector<LevelStageRewardsData> data) : _data(std::move(data)) {}
    LevelsStagesRewardsConfig(const LevelsStagesRewardsConfig&) = delete;
    LevelsStagesRewardsConfig& operator=(const LevelsStagesRewardsConfig&) = delete;

    [[nodiscard]] const std::vector<LevelStageRewardsData>& Data() const { return _data; }
    // Replaces the catalogue unless data holds the same sets in the same order.
    void SetBalance(std::vector<LevelStageRewardsData> data);
    // The set of id; an unknown id logs a warning and gives the first set (an empty set when the
    // catalogue is empty).
    [[nodiscard]] LevelStageRewardsData GetDataById(std::string_view id) const;
    [[nodiscard]] std::vector<std::string> GetIds() const;

private:
    [[nodiscard]] bool IsSameData(const std::vector<LevelStageRewardsData>& data) const;

    std::vector<LevelStageRewardsData> _data;
};

}  // namespace brevok::Gameplays
