// Chooses the level and stage of a mission from the level pool: the rows whose objective group allows
// the mission's objective, searched from a start spread by operation, mission number and day of year,
// the first row whose level and stage exist winning. Also checks a stored choice against the levels.
// Problems are logged as warnings and make the choice fail. Main thread.
#pragma once

#include <string_view>
#include <vector>

#include "app/time/DateTime.h"
#include "battle/objectives/CombatObjectives.h"
#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/data/DailyOperationsRuntimeData.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class LevelConfig;
class LevelStageConfig;
class LevelsContainer;
}  // namespace brevok::Gameplays

namespace brevok::App::DailyOperations {

class DailyOperationsLevelResolver final {
public:
    static constexpr std::string_view ANY_OBJECTIVE_GROUP_ID = "any";

    struct LevelCandidate {
        Configs::LevelData LevelData;
        int LocationIndex = 0;
    };

    using Inject =
        platform::di::Inject<const Configs::DailyOperationsConfig&, const Gameplays::LevelsContainer&>;
    DailyOperationsLevelResolver(const Configs::DailyOperationsConfig& config,
                                 const Gameplays::LevelsContainer& levels)
        : _config(config), _levelsContainer(levels) {}
    DailyOperationsLevelResolver(const DailyOperationsLevelResolver&) = delete;
    DailyOperationsLevelResolver& operator=(const DailyOperationsLevelResolver&) = delete;

    // The mission's level, stage (0-based) and pool row; false (logged) when no row fits.
    [[nodiscard]] bool TryCreateSelection(const app::DateTime& localDate, int operationId, int missionNumber,
                                          Gameplays::ECombatObjectiveType objectiveType,
                                          Data::DailyOperationsLevelSelection& selection) const;
    // The level exists and its stage of the 0-based index resolves; false (logged) otherwise.
    [[nodiscard]] bool TryValidateSelection(std::string_view levelId, int stageIndex) const;
    // The candidates of an objective in pool order, each with its row index.
    [[nodiscard]] std::vector<LevelCandidate> GetCandidates(
        Gameplays::ECombatObjectiveType objectiveType) const;
    // The row's group allows the objective: "any" (letter case ignored) allows all, an empty id none,
    // else the first group of that id (letter case ignored); an unknown group is logged and allows none.
    [[nodiscard]] bool CanUseLevelForObjective(const Configs::LevelData& row,
                                               Gameplays::ECombatObjectiveType objectiveType) const;
    // The linear stage at stageIndex when there is one, else the looped stage at the same index; false
    // for a negative index, a missing level or an index past both lists.
    [[nodiscard]] static bool TryResolveStageConfig(const Gameplays::LevelConfig* levelConfig, int stageIndex,
                                                    bool& isLinearStage,
                                                    const Gameplays::LevelStageConfig*& stageConfig);
    // The start of the candidate search: (operationId + missionNumber + dayOfYear) mod count.
    [[nodiscard]] static int StartIndex(int operationId, int missionNumber, int dayOfYear, int count);

private:
    [[nodiscard]] bool TryCreateSelectionFromLevelData(const Configs::LevelData& row, int locationIndex,
                                                       Data::DailyOperationsLevelSelection& selection) const;

    const Configs::DailyOperationsConfig& _config;
    const Gameplays::LevelsContainer& _levelsContainer;
};

}  // namespace brevok::App::DailyOperations
