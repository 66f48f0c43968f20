/*
 * Answers which level and stage a level number stands for, from a table of stage counts for both
 * funnels. GetPosition asks the developer override first, then checks the table with
 * IsTableCurrent, rebuilds it with BuildTable if needed, and subtracts stage counts until the
 * number falls inside a level. SkipLevel adds to the skipped set and rebuilds the table at once to
 * see whether any stage is left. Both the table and the plain walk read that set, so they pass
 * over the same levels.
 */
#include "battle/levels/LevelsFunnelController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelsConfigs.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsDebugConfig.h"
#include "battle/levels/LevelsFunnelWalk.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

LevelsFunnelController::LevelsFunnelController(LevelsConfigs& levelsConfigs, LevelsContainer& levelsContainer,
                                               LevelsDebugDataProvider* levelsDebugDataProvider)
    : _levelsConfigs(levelsConfigs),
      _levelsContainer(levelsContainer),
      _levelsDebugDataProvider(levelsDebugDataProvider) {}

const LevelConfig* LevelsFunnelController::GetLevelConfig(int levelNumber, int& locationIndex,
                                                          int& stageIndex, int& loopIndex) {
    const FunnelPosition position = GetPosition(levelNumber);
    locationIndex = position.LocationIndex;
    stageIndex = position.StageIndex;
    loopIndex = position.LoopIndex;
    return position.Level;
}

FunnelPosition LevelsFunnelController::GetPosition(int levelNumber) {
    if (_levelsDebugDataProvider && _levelsDebugDataProvider->IsEnabled()) {
        return {_levelsDebugDataProvider->LevelConfig(), 0, _levelsDebugDataProvider->StageIndex(), 0};
    }
    // The pass arithmetic further down needs a number of at least 1, because C++ division rounds
    // towards zero. With no usable linear level and five looping stages, -7 would give loop 1 +
    // (-8) / 5 = 0, where the walk answers loop 1.
    if (levelNumber < 1) {
        return LevelsFunnelWalk::GetLevelConfig(_levelsConfigs, _levelsContainer, levelNumber, &_skipped);
    }
    if (!IsTableCurrent()) {
        BuildTable();
    }
    // remaining is the number counted from the current level's first stage and stays at 1 or more,
    // so a level with no stages is passed over. With linear levels of 3 and 2 stages, number 5
    // leaves 2 after the first level and gives index 1, stage 1, loop 0.
    int remaining = levelNumber;
    for (std::size_t i = 0; i < _table.linear.size(); ++i) {
        const Entry& entry = _table.linear[i];
        if (!entry.level) {
            continue;
        }
        if (entry.stages >= remaining) {
            return {entry.level, static_cast<int>(i), remaining - 1, 0};
        }
        remaining -= entry.stages;
    }
    const int pastLinear = levelNumber - _table.linearStages;
    // Nothing loops, so the last linear stage repeats for ever. An empty looping list means that
    // both funnels have no ids, as BuildTable falls back on the linear one, so there is no such
    // stage to look for.
    if (_table.loopingStages == 0) {
        FunnelPosition last;
        if (!_table.looping.empty() &&
            LevelsFunnelWalk::TryGetLastLinearStage(_levelsConfigs, _levelsContainer, last, &_skipped)) {
            return last;
        }
        throw std::invalid_argument(std::to_string(pastLinear));
    }
    // Whole passes are skipped at once; the walk inside the last pass is the plain one.
    const int loop = 1 + (pastLinear - 1) / _table.loopingStages;
    // Taking 1 off before the division and adding it back after keeps the last stage in its own
    // pass. With five looping stages, 5 past the linear funnel gives loop 1 and remaining 5, and 6
    // gives loop 2 and remaining 1.
    remaining = (pastLinear - 1) % _table.loopingStages + 1;
    for (std::size_t i = 0; i < _table.looping.size(); ++i) {
        const Entry& entry = _table.looping[i];
        if (!entry.level) {
            continue;
        }
        if (entry.stages >= remaining) {
            return {entry.level, static_cast<int>(i), remaining - 1, loop};
        }
        remaining -= entry.stages;
    }
    // Unreachable while the table matches the configs: the stages of the last pass add up.
    throw std::logic_error("LevelsFunnelController->GetLevelConfig: stale funnel table");
}

bool LevelsFunnelController::SkipLevel(const std::string& levelId) {
    if (_levelsDebugDataProvider && _levelsDebugDataProvider->IsEnabled()) {
        platform::Log::Warning("LevelsFunnelController", "SkipLevel",
                               "level '" + levelId + "' is not skipped: the developer override plays it");
        return false;
    }
    const auto named = [&levelId](const LevelsFunnelContainerData& funnel) {
        const auto& ids = funnel.LevelsIds();
        return std::find(ids.begin(), ids.end(), levelId) != ids.end();
    };
    // Only the funnels' id lists are searched, so an id the catalogue lacks is accepted if a
    // funnel names it.
    if (!named(_levelsConfigs.LevelsFunnelContainer()) &&
        !named(_levelsConfigs.RepeatLevelsFunnelContainerData())) {
        return false;
    }
    if (!_skipped.insert(levelId).second) {
        return false;
    }
    // The level is skipped first and the result judged afterwards, since the new totals exist only
    // once the table is rebuilt. If both are zero, the insert is undone and the table built again
    // for the smaller set.
    BuildTable();
    if (_table.linearStages == 0 && _table.loopingStages == 0) {
        _skipped.erase(levelId);
        BuildTable();
        platform::Log::Error("LevelsFunnelController", "SkipLevel",
                             "level '" + levelId + "' is not skipped: no other level has a stage");
        return false;
    }
    platform::Log::Warning("LevelsFunnelController", "SkipLevel",
                           "level '" + levelId + "' is skipped until the game restarts");
    return true;
}

// The catalogue's address and size are compared before any entry is read, because the entries
// point into its vector. The size of the skipped set is enough to identify it: SkipLevel is the
// one place that changes it, and it rebuilds the table after each change.
bool LevelsFunnelController::IsTableCurrent() const {
    if (!_table.built || _table.configsVersion != _levelsConfigs.Version() ||
        _table.levelsData != _levelsContainer.Levels().data() ||
        _table.levelsCount != _levelsContainer.Levels().size() || _table.skippedCount != _skipped.size()) {
        return false;
    }
    // A level edited in place changes neither the version nor the address, so its stage count is
    // compared too.
    for (const Entry& entry : _table.linear) {
        if (entry.level && entry.level->GetStagesCount(true) != entry.stages) {
            return false;
        }
    }
    for (const Entry& entry : _table.looping) {
        if (entry.level && entry.level->GetStagesCount(false) != entry.stages) {
            return false;
        }
    }
    return true;
}

void LevelsFunnelController::BuildTable() {
    _table = {};
    _table.configsVersion = _levelsConfigs.Version();
    _table.levelsData = _levelsContainer.Levels().data();
    _table.levelsCount = _levelsContainer.Levels().size();
    _table.skippedCount = _skipped.size();
    const LevelsFunnelContainerData& linear = _levelsConfigs.LevelsFunnelContainer();
    const LevelsFunnelContainerData& repeat = _levelsConfigs.RepeatLevelsFunnelContainerData();
    for (const std::string& id : linear.LevelsIds()) {
        if (_skipped.contains(id)) {
            // An empty entry holds the slot, so an index in the table stays the index in the
            // funnel's id list, which is what LocationIndex reports.
            _table.linear.push_back({});
            continue;
        }
        Entry entry{_levelsContainer.Find(id), 0};
        if (entry.level) {
            entry.stages = entry.level->GetStagesCount(true);
        } else {
            LevelsFunnelWalk::LogMissingLevel("linear", id);
        }
        _table.linearStages += entry.stages;
        _table.linear.push_back(entry);
    }
    // The choice depends on the number of ids, not of stages: a repeat funnel whose levels are all
    // skipped or missing does not make the linear levels loop.
    const LevelsFunnelContainerData& looping = repeat.LevelsCount() > 0 ? repeat : linear;
    for (const std::string& id : looping.LevelsIds()) {
        if (_skipped.contains(id)) {
            _table.looping.push_back({});
            continue;
        }
        Entry entry{_levelsContainer.Find(id), 0};
        if (entry.level) {
            entry.stages = entry.level->GetStagesCount(false);
        } else {
            LevelsFunnelWalk::LogMissingLevel("repeat", id);
        }
        _table.loopingStages += entry.stages;
        _table.looping.push_back(entry);
    }
    // Set last, so a build cut short by an exception is not taken for a current table.
    _table.built = true;
}

}  // namespace brevok::Gameplays
