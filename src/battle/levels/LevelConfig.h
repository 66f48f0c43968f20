// One level of the campaign: its id (named by funnels, sheets and daily operations), the asset key
// of its template and two stage lists, one for the first pass through the campaign (linear) and one
// for every later pass (looped). Lives as long as the levels catalogue; the campaign sheet replaces
// its stage lists at start-up. Main thread.
#pragma once

#include <string>
#include <vector>

#include "battle/levels/LevelStageConfig.h"

namespace brevok::Gameplays {

class LevelConfig {
public:
    LevelConfig() = default;
    LevelConfig(std::string id, std::string levelObjectRef, std::vector<LevelStageConfig> linearStages = {},
                std::vector<LevelStageConfig> loopedStages = {})
        : _id(std::move(id)),
          _levelObjectRef(std::move(levelObjectRef)),
          _linearStages(std::move(linearStages)),
          _loopedStages(std::move(loopedStages)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    // The keyed asset key of the level's template.
    [[nodiscard]] const std::string& LevelObjectReference() const { return _levelObjectRef; }

    [[nodiscard]] int GetStagesCount(bool isLinear) const {
        return static_cast<int>(Stages(isLinear).size());
    }
    [[nodiscard]] const std::vector<LevelStageConfig>& GetStagesConfigs(bool isLinear) const {
        return Stages(isLinear);
    }
    [[nodiscard]] const std::vector<LevelStageConfig>& GetStageConfigs(bool isLinear) const {
        return Stages(isLinear);
    }
    // A copy of one stage; an index outside the list gives a default stage.
    [[nodiscard]] LevelStageConfig GetStageConfig(int stageIndex, bool isLinear) const {
        const auto& stages = Stages(isLinear);
        if (stageIndex < 0 || stageIndex >= static_cast<int>(stages.size())) {
            return {};
        }
        return stages[static_cast<std::size_t>(stageIndex)];
    }
    void SetStagesConfigs(std::vector<LevelStageConfig> stages, bool isLinear) {
        (isLinear ? _linearStages : _loopedStages) = std::move(stages);
    }

private:
    [[nodiscard]] const std::vector<LevelStageConfig>& Stages(bool isLinear) const {
        return isLinear ? _linearStages : _loopedStages;
    }

    std::string _id;
    std::string _levelObjectRef;
    std::vector<LevelStageConfig> _linearStages;
    std::vector<LevelStageConfig> _loopedStages;
};

}  // namespace brevok::Gameplays
