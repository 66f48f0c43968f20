// Once per app start, raises the campaign win count so it is never below the levels already passed.
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class GameplayDataController;

class GameplayWinCountSetuper final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<GameplayDataController&>;
    explicit GameplayWinCountSetuper(GameplayDataController& data) : _data(data) {}

    // While the wins are below the absolute level number - 1, adds one (a store write each).
    void Initialize() override {
        while (_data.WinsCount() < _data.AbsoluteLevelNum() - 1) {
            _data.IncWinsCount();
        }
    }

private:
    GameplayDataController& _data;
};

}  // namespace brevok::Gameplays
