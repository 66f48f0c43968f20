/*
 * Reads and writes the progress counters through the settings store. The level number is also held
 * in a member and changes only through SetAbsoluteLevelNum; the other counters are read from the
 * store on each call, and their increments are a read followed by a write.
 */
#include "battle/progress/GameplayDataController.h"

#include "platform/store/ISettingsStore.h"

namespace brevok::Gameplays {

namespace {
constexpr const char* AbsoluteLevelNumKey = "absolute-level-num";
constexpr const char* AbsoluteTryNumKey = "absolute-try-num";
constexpr const char* LevelTryNumKey = "level-try-num";
constexpr const char* LastLevelNumKey = "last-level-num";
constexpr const char* WinCountKey = "win-count";
}  // namespace

GameplayDataController::GameplayDataController(platform::ISettingsStore& store) : _store(store) {
    SetAbsoluteLevelNum(_store.GetInt(AbsoluteLevelNumKey, 1));
}

void GameplayDataController::Dispose() {
    _store.Save();
}

// A key not yet stored reads as 0, so the first increment writes 1.
int GameplayDataController::AbsoluteTryNum() const {
    return _store.GetInt(AbsoluteTryNumKey, 0);
}
int GameplayDataController::LevelTryNum() const {
    return _store.GetInt(LevelTryNumKey, 0);
}
int GameplayDataController::LastLevelNumber() const {
    return _store.GetInt(LastLevelNumKey, 0);
}
int GameplayDataController::WinsCount() const {
    return _store.GetInt(WinCountKey, 0);
}

void GameplayDataController::DecAbsoluteLevelNum() {
    // At level 1 this passes 0, which is raised back to 1, and LevelNumChanged still fires.
    if (_absoluteLevelNum > 0) {
        SetAbsoluteLevelNum(_absoluteLevelNum - 1);
    }
}

void GameplayDataController::IncAbsoluteTryNum() {
    _store.SetInt(AbsoluteTryNumKey, AbsoluteTryNum() + 1);
}
void GameplayDataController::IncLevelTryNum() {
    _store.SetInt(LevelTryNumKey, LevelTryNum() + 1);
}
void GameplayDataController::ClearTries(int defaultValue) {
    _store.SetInt(LevelTryNumKey, defaultValue);
}
void GameplayDataController::SetLastLevel(int levelNumber) {
    _store.SetInt(LastLevelNumKey, levelNumber);
}
void GameplayDataController::IncWinsCount() {
    _store.SetInt(WinCountKey, WinsCount() + 1);
}

void GameplayDataController::SetAbsoluteLevelNum(int value) {
    // Anything below 2 becomes 1, so 0 and -5 both give 1.
    if (value < 2) {
        value = 1;
    }
    _store.SetInt(AbsoluteLevelNumKey, value);
    _absoluteLevelNum = value;
    // Comes after the store and the member are set, so a listener that asks for the number gets
    // the new one.
    LevelNumChanged.Invoke(value);
}

}  // namespace brevok::Gameplays
