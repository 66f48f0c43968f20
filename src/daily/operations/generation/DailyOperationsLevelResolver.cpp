/*
 * Turns the rows of the level pool into one level and stage that exist. TryCreateSelection filters
 * the rows with GetCandidates, takes a starting position from StartIndex and walks the candidates
 * until TryCreateSelectionFromLevelData accepts one. That path and TryValidateSelection both
 * resolve stages through TryResolveStageConfig, so a stored choice is checked by the rule that
 * produced it. Pool rows count stages from 1, selections from 0. No state is kept between calls,
 * so the same config and arguments give the same choice.
 */
#include "daily/operations/generation/DailyOperationsLevelResolver.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelsContainer.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations {
namespace {

constexpr const char* ClassName = "DailyOperationsLevelResolver";

std::string_view ObjectiveName(Gameplays::ECombatObjectiveType type) {
    return Gameplays::CombatObjectiveTypeName(type);
}

}  // namespace

std::vector<DailyOperationsLevelResolver::LevelCandidate> DailyOperationsLevelResolver::GetCandidates(
    Gameplays::ECombatObjectiveType objectiveType) const {
    std::vector<LevelCandidate> candidates;
    const std::vector<Configs::LevelData>& rows = _config.LevelsConfig().Levels();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (CanUseLevelForObjective(rows[i], objectiveType)) {
            // The index is the row's place in the whole pool, not among the candidates, and ends
            // up as the selection's location index: when rows 0 and 2 match, the candidates carry
            // 0 and 2.
            candidates.push_back({rows[i], static_cast<int>(i)});
        }
    }
    return candidates;
}

bool DailyOperationsLevelResolver::TryCreateSelection(const app::DateTime& localDate, int operationId,
                                                      int missionNumber,
                                                      Gameplays::ECombatObjectiveType objectiveType,
                                                      Data::DailyOperationsLevelSelection& selection) const {
    // Cleared before anything can fail, so a caller that reuses the object does not see an earlier
    // choice after a false result.
    selection = {};
    const std::vector<LevelCandidate> candidates = GetCandidates(objectiveType);
    if (candidates.empty()) {
        platform::Log::Warning(
            ClassName, "TryCreateSelection",
            fmt::format("no matching levels for objective={}", ObjectiveName(objectiveType)));
        return false;
    }
    const int count = static_cast<int>(candidates.size());
    // Operation 2, mission 3 and day 45 with 4 candidates give 50 % 4 = 2. The next mission number
    // starts one candidate further on, which spreads the missions of an operation over the pool.
    const int start = StartIndex(operationId, missionNumber, Data::DayOfYear(localDate), count);
    for (int step = 0; step < count; ++step) {
        // The modulo wraps the walk round, so each candidate is tried at most once: with 4
        // candidates and start 3 the order is 3, 0, 1, 2. A row that cannot be resolved costs one
        // step, not the whole selection.
        const LevelCandidate& candidate = candidates[static_cast<std::size_t>((start + step) % count)];
        if (TryCreateSelectionFromLevelData(candidate.LevelData, candidate.LocationIndex, selection)) {
            return true;
        }
    }
    platform::Log::Warning(
        ClassName, "TryCreateSelection",
        fmt::format("all matching levels are invalid operationId={} missionNumber={} objective={}",
                    operationId, missionNumber, ObjectiveName(objectiveType)));
    selection = {};
    return false;
}

bool DailyOperationsLevelResolver::TryValidateSelection(std::string_view levelId, int stageIndex) const {
    const Gameplays::LevelConfig* level = _levelsContainer.Find(levelId);
    if (level == nullptr) {
        platform::Log::Warning(
            ClassName, "TryValidateSelection",
            fmt::format("level was not found levelId={} stageIndex={}", levelId, stageIndex));
        return false;
    }
    bool isLinear = false;
    const Gameplays::LevelStageConfig* stage = nullptr;
    // The index is 0-based already and is passed on unchanged, unlike the index of a pool row. The
    // two outputs are needed only for the call; the result alone decides.
    if (!TryResolveStageConfig(level, stageIndex, isLinear, stage)) {
        platform::Log::Warning(
            ClassName, "TryValidateSelection",
            fmt::format("invalid stage selection levelId={} stageIndex={}", levelId, stageIndex));
        return false;
    }
    return true;
}

bool DailyOperationsLevelResolver::CanUseLevelForObjective(
    const Configs::LevelData& row, Gameplays::ECombatObjectiveType objectiveType) const {
    // A row without a group is skipped silently, while an id that matches no group is logged
    // below.
    if (row.ObjectiveGroupId.empty()) {
        return false;
    }
    // Tested before the configured groups, so a group that itself has the id "any" is not
    // consulted.
    if (Configs::EqualsIgnoreCase(row.ObjectiveGroupId, ANY_OBJECTIVE_GROUP_ID)) {
        return true;
    }
    for (const Configs::ObjectiveGroupData& group : _config.ObjectiveGroupsConfig().ObjectiveGroups()) {
        if (Configs::EqualsIgnoreCase(group.Id, row.ObjectiveGroupId)) {
            // The first group with the id decides, even when it lacks the objective; a later group
            // with the same id is not merged in.
            return std::find(group.Objectives.begin(), group.Objectives.end(), objectiveType) !=
                   group.Objectives.end();
        }
    }
    platform::Log::Warning(ClassName, "CanUseLevelForObjective",
                           "objective group was not found objectiveGroupId=" + row.ObjectiveGroupId);
    return false;
}

bool DailyOperationsLevelResolver::TryResolveStageConfig(const Gameplays::LevelConfig* levelConfig,
                                                         int stageIndex, bool& isLinearStage,
                                                         const Gameplays::LevelStageConfig*& stageConfig) {
    // Both outputs are reset before the checks, so a false result comes with false and a null
    // stage.
    isLinearStage = false;
    stageConfig = nullptr;
    // The sign is checked before the cast, because -1 would become a huge unsigned index. A pool
    // row with stage 0 arrives here as -1 and is refused.
    if (levelConfig == nullptr || stageIndex < 0) {
        return false;
    }
    const auto index = static_cast<std::size_t>(stageIndex);
    const std::vector<Gameplays::LevelStageConfig>& linear = levelConfig->GetStageConfigs(true);
    if (index < linear.size()) {
        isLinearStage = true;
        stageConfig = &linear[index];
        return true;
    }
    // The looped list is indexed from 0 as well, not after the linear stages.
    const std::vector<Gameplays::LevelStageConfig>& looped = levelConfig->GetStageConfigs(false);
    // With 3 linear and 5 looped stages, index 2 gives linear stage 2, index 3 gives looped stage
    // 3 and index 5 fails.
    if (index < looped.size()) {
        stageConfig = &looped[index];
        return true;
    }
    return false;
}

int DailyOperationsLevelResolver::StartIndex(int operationId, int missionNumber, int dayOfYear, int count) {
    // Keeps the modulo below from dividing by zero.
    if (count <= 0) {
        return 0;
    }
    const int start = (operationId + missionNumber + dayOfYear) % count;
    // The remainder of a negative sum is negative in C++: -3 with 5 candidates stays -3 and is
    // moved to 2, so the result lies in 0 to count - 1.
    return start < 0 ? start + count : start;
}

bool DailyOperationsLevelResolver::TryCreateSelectionFromLevelData(
    const Configs::LevelData& row, int locationIndex, Data::DailyOperationsLevelSelection& selection) const {
    const Gameplays::LevelConfig* level = _levelsContainer.Find(row.LevelId);
    if (level == nullptr) {
        platform::Log::Warning(
            ClassName, "TryCreateSelectionFromLevelData",
            fmt::format("level was not found levelId={} stageIndex={}", row.LevelId, row.StageIndex));
        return false;
    }
    bool isLinear = false;
    const Gameplays::LevelStageConfig* stage = nullptr;
    // Converts the row's 1-based stage to the 0-based index. The warning below prints the row's
    // own value, so it can be compared with the config directly.
    if (!TryResolveStageConfig(level, row.StageIndex - 1, isLinear, stage)) {
        platform::Log::Warning(
            ClassName, "TryCreateSelectionFromLevelData",
            fmt::format("invalid stage selection levelId={} stageIndex={}", row.LevelId, row.StageIndex));
        return false;
    }
    // Written only after both checks passed, so a refused row leaves the selection as it was and
    // the search can go on. A row with stage 3 is stored as stage index 2.
    selection = {row.LevelId, row.StageIndex - 1, locationIndex};
    return true;
}

}  // namespace brevok::App::DailyOperations
