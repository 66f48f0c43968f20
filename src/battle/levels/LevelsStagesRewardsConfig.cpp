/*
 * Keeps the reward sets in list order, and lookups scan that order, so the first of two equal ids
 * wins.
 */
#include "battle/levels/LevelsStagesRewardsConfig.h"

#include "platform/core/Log.h"

namespace brevok::Gameplays {

// Compares position by position, so the same sets in another order count as different. The size
// check comes first because the loop indexes _data by data's positions.
bool LevelsStagesRewardsConfig::IsSameData(const std::vector<LevelStageRewardsData>& data) const {
    if (data.size() != _data.size()) {
        return false;
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!_data[i].Equals(data[i])) {
            return false;
        }
    }
    return true;
}

void LevelsStagesRewardsConfig::SetBalance(std::vector<LevelStageRewardsData> data) {
    if (!IsSameData(data)) {
        _data = std::move(data);
    }
}

LevelStageRewardsData LevelsStagesRewardsConfig::GetDataById(std::string_view id) const {
    for (const LevelStageRewardsData& set : _data) {
        if (set.Id() == id) {
            return set;
        }
    }
    platform::Log::Warning("LevelsStagesRewardsConfig", "GetDataById",
                           "with id " + std::string(id) + " not found. Returning default.");
    // The result is a copy, so it stays valid after SetBalance replaces the list.
    return _data.empty() ? LevelStageRewardsData{} : _data.front();
}

std::vector<std::string> LevelsStagesRewardsConfig::GetIds() const {
    std::vector<std::string> ids;
    ids.reserve(_data.size());
    for (const LevelStageRewardsData& set : _data) {
        ids.push_back(set.Id());
    }
    return ids;
}

}  // namespace brevok::Gameplays
