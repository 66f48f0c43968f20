// The campaign's progress counters, each saved in the settings store the moment it changes: the
// absolute level number (at least 1; every set raises LevelNumChanged, on which features unlock),
// the battles started in total and on the current level, the last level played and the wins.
// Disposal flushes the store. Main thread only.
#pragma once

#include "battle/progress/ILevelProvider.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Gameplays {

class GameplayDataController final : public ILevelProvider, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<ILevelProvider>;
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    // Reads "absolute-level-num" (default 1), floors it at 1 and writes it back.
    explicit GameplayDataController(platform::ISettingsStore& store);
    GameplayDataController(const GameplayDataController&) = delete;
    GameplayDataController& operator=(const GameplayDataController&) = delete;

    void Dispose() override;

    [[nodiscard]] int AbsoluteLevelNum() const override { return _absoluteLevelNum; }
    [[nodiscard]] int AbsoluteTryNum() const;
    [[nodiscard]] int LevelTryNum() const;
    [[nodiscard]] int LastLevelNumber() const;
    [[nodiscard]] int WinsCount() const;

    void IncAbsoluteLevelNum() { SetAbsoluteLevelNum(_absoluteLevelNum + 1); }
    // Above 0 it sets current - 1, floored at 1.
    void DecAbsoluteLevelNum();
    void IncAbsoluteTryNum();
    void IncLevelTryNum();
    void ClearTries(int defaultValue);
    void SetLastLevel(int levelNumber);
    void IncWinsCount();

private:
    void SetAbsoluteLevelNum(int value);

    platform::ISettingsStore& _store;
    int _absoluteLevelNum = 1;
};

}  // namespace brevok::Gameplays
