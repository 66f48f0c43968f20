// One funnel of the campaign: the level ids in play order. A plain value; the campaign sheet
// replaces the ids at start-up.
#pragma once

#include <string>
#include <vector>

namespace brevok::Gameplays {

struct FunnelData {
    std::vector<std::string> _levelsIds;
};

class LevelsFunnelContainerData {
public:
    LevelsFunnelContainerData() = default;
    explicit LevelsFunnelContainerData(std::vector<std::string> levelsIds)
        : _funnelData{std::move(levelsIds)} {}

    [[nodiscard]] int LevelsCount() const { return static_cast<int>(_funnelData._levelsIds.size()); }
    // The id at index; index must be below LevelsCount.
    [[nodiscard]] const std::string& GetLevelId(int index) const {
        return _funnelData._levelsIds.at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] const std::vector<std::string>& LevelsIds() const { return _funnelData._levelsIds; }
    void SetBalance(std::vector<std::string> levelsIds) { _funnelData._levelsIds = std::move(levelsIds); }

private:
    FunnelData _funnelData;
};

}  // namespace brevok::Gameplays
