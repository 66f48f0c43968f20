// Turns a mission's setup into the level the battle loads: it holds the setup as the current battle,
// finds the stored level and stage (a linear stage at that index, else the looped one), keeps the
// day's level number, location and stage, builds the stage config from the level's difficulty and
// win rewards id with the mission's neutral and bots data, and announces the level; the level
// controller loads it in mode DAILY_OPERATIONS. A stage that does not resolve throws
// std::logic_error after the setup was held, with nothing announced. Main thread.
#pragma once

#include "battle/levels/LevelStageConfig.h"
#include "battle/progress/IDailyOperationsLevelSystem.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class LevelConfig;
class LevelsContainer;
}  // namespace brevok::Gameplays

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsBattleContext;
struct DailyOperationsBattleSetupData;

class DailyOperationsLevelSystem final : public Gameplays::IDailyOperationsLevelSystem {
public:
    using Interfaces = platform::di::Interfaces<Gameplays::IDailyOperationsLevelSystem>;
    using Inject = platform::di::Inject<Gameplays::LevelsContainer&, DailyOperationsBattleContext&>;
    DailyOperationsLevelSystem(Gameplays::LevelsContainer& levels, DailyOperationsBattleContext& context)
        : _levelsContainer(levels), _battleContext(context) {}
    DailyOperationsLevelSystem(const DailyOperationsLevelSystem&) = delete;
    DailyOperationsLevelSystem& operator=(const DailyOperationsLevelSystem&) = delete;

    [[nodiscard]] int LevelNumber() const { return _levelNumber; }
    [[nodiscard]] int LocationIndex() const { return _locationIndex; }
    [[nodiscard]] int StageIndex() const override { return _stageIndex; }
    [[nodiscard]] int MaxBotsCount() const override { return _levelStageConfig.Bots().MaxCount; }
    [[nodiscard]] const Gameplays::LevelStageConfig& LevelStageConfig() const { return _levelStageConfig; }

    // Holds the setup, resolves its level and stage and raises LevelChanged.
    void LoadLevel(const DailyOperationsBattleSetupData& setup);

    // The stage at stageIndex (linear first, else looped at the same index); throws
    // std::logic_error "DailyOperationsLevelResolver->ResolveStageConfig: invalid stage selection
    // levelId={0} stageIndex={1}" when neither exists or the level is missing.
    [[nodiscard]] static Gameplays::LevelStageConfig ResolveStageConfig(const Gameplays::LevelConfig* level,
                                                                        int stageIndex, bool& isLinearStage);

private:
    Gameplays::LevelsContainer& _levelsContainer;
    DailyOperationsBattleContext& _battleContext;
    int _levelNumber = 0;
    int _locationIndex = 0;
    int _stageIndex = 0;
    Gameplays::LevelStageConfig _levelStageConfig;
};

}  // namespace brevok::App::DailyOperations::Gameplay
