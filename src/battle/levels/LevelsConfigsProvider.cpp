/*
 * Forwards each getter to one of two borrowed config objects, testing the pointer at every call
 * and falling back when it is null. No value is kept here, so each call asks its source anew.
 */
#include "battle/levels/LevelsConfigsProvider.h"

#include "battle/levels/IUILevelsRemoteConfigs.h"
#include "battle/levels/LevelsRemoteConfigs.h"

namespace brevok::Gameplays {

bool LevelsConfigsProvider::IsAutoStartFirstLevel() const {
    return _levelsRemoteConfigs ? _levelsRemoteConfigs->IsAutoStartFirstLevel() : false;
}
float LevelsConfigsProvider::LevelFinishDelay() const {
    return _levelsRemoteConfigs ? _levelsRemoteConfigs->LevelFinishDelay() : 0.0f;
}
// The fallback 0 is an ordinary int, so a caller cannot tell a missing source from one that
// answers 0.
int LevelsConfigsProvider::ShowGameLeaveButtonFromLevel() const {
    return _uiRemoteConfigs ? _uiRemoteConfigs->ShowGameLeaveButtonFromLevel() : 0;
}
int LevelsConfigsProvider::ShowGameCountdownFromLevel() const {
    return _uiRemoteConfigs ? _uiRemoteConfigs->ShowGameCountdownFromLevel() : 0;
}
float LevelsConfigsProvider::ShowLevelWinContinueDelay() const {
    return _uiRemoteConfigs ? _uiRemoteConfigs->LevelWinShowContinueDelay() : 0.0f;
}
float LevelsConfigsProvider::ShowLevelWinSimpleContinueDelay() const {
    return _uiRemoteConfigs ? _uiRemoteConfigs->LevelWinSimpleShowContinueDelay() : 0.0f;
}

}  // namespace brevok::Gameplays
