// The level options in one place: the "levels" storage's switches and the battle interface's
// options of the menu's remote configs; a source that is missing gives false or 0. Main thread.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class IUILevelsRemoteConfigs;
class LevelsRemoteConfigs;

class LevelsConfigsProvider {
public:
    using Inject = platform::di::Inject<LevelsRemoteConfigs*, IUILevelsRemoteConfigs*>;
    LevelsConfigsProvider(LevelsRemoteConfigs* levelsRemoteConfigs, IUILevelsRemoteConfigs* uiRemoteConfigs)
        : _levelsRemoteConfigs(levelsRemoteConfigs), _uiRemoteConfigs(uiRemoteConfigs) {}

    [[nodiscard]] bool IsAutoStartFirstLevel() const;
    [[nodiscard]] float LevelFinishDelay() const;
    [[nodiscard]] int ShowGameLeaveButtonFromLevel() const;
    [[nodiscard]] int ShowGameCountdownFromLevel() const;
    [[nodiscard]] float ShowLevelWinContinueDelay() const;
    [[nodiscard]] float ShowLevelWinSimpleContinueDelay() const;

private:
    LevelsRemoteConfigs* _levelsRemoteConfigs = nullptr;
    IUILevelsRemoteConfigs* _uiRemoteConfigs = nullptr;
};

}  // namespace brevok::Gameplays
