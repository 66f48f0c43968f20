// The campaign level loaded now. LoadLevel resolves an absolute level number through the funnel,
// stores the level, location, stage, its stage config and the loop, then raises LevelChanged (every
// time, also for the same stage), on which the level controller loads the template. The lookups
// answer the same questions without loading. Main thread.
#pragma once

#include <string>

#include "battle/levels/LevelStageConfig.h"
#include "battle/progress/ILevelSystem.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class LevelsFunnelController;

class LevelSystem final : public ILevelSystem {
public:
    using Interfaces = platform::di::Interfaces<ILevelSystem>;
    using Inject = platform::di::Inject<LevelsFunnelController&>;
    explicit LevelSystem(LevelsFunnelController& levelsFunnelController);
    LevelSystem(const LevelSystem&) = delete;
    LevelSystem& operator=(const LevelSystem&) = delete;

    [[nodiscard]] const Gameplays::LevelConfig* LevelConfig() const override { return _levelConfig; }
    [[nodiscard]] int LevelNumber() const { return _levelNumber; }
    [[nodiscard]] int LocationIndex() const { return _locationIndex; }
    [[nodiscard]] int StageIndex() const override { return _stageIndex; }
    [[nodiscard]] const Gameplays::LevelStageConfig& LevelStageConfig() const override {
        return _levelStageConfig;
    }
    [[nodiscard]] int LocationsLoop() const { return _locationsLoop; }

    // Resolves levelNumber, stores the result and raises LevelChanged. A number that resolves to no
    // level (a developer override without a level) is logged and changes nothing.
    void LoadLevel(int levelNumber);
    // Has the funnel pass over levelId, a level whose template does not load, for the rest of the
    // run; false when it cannot (see LevelsFunnelController::SkipLevel).
    bool SkipLevel(const std::string& levelId);
    // The funnel lookup without loading; null when it resolves to no level.
    [[nodiscard]] const Gameplays::LevelConfig* GetLevelConfig(int levelNumber, int& locationIndex,
                                                               int& stageIndex, int& loopIndex) const;
    // The stage levelNumber points to (a default stage when it resolves to none).
    [[nodiscard]] Gameplays::LevelStageConfig GetLevelStageConfig(int levelNumber) const;

private:
    LevelsFunnelController& _levelsFunnelController;
    const Gameplays::LevelConfig* _levelConfig = nullptr;
    int _levelNumber = 0;
    int _locationIndex = 0;
    int _stageIndex = 0;
    Gameplays::LevelStageConfig _levelStageConfig;
    int _locationsLoop = 0;
};

}  // namespace brevok::Gameplays
