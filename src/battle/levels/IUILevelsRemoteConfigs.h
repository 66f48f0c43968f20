// The battle interface's level options that live in the menu's "ui" remote configs (from which level
// the leave button and the countdown show, and the win screens' continue delays). Bound by the menu
// shell; until then the level options read 0.
#pragma once

namespace brevok::Gameplays {

class IUILevelsRemoteConfigs {
public:
    virtual ~IUILevelsRemoteConfigs() = default;
    [[nodiscard]] virtual int ShowGameLeaveButtonFromLevel() const = 0;
    [[nodiscard]] virtual int ShowGameCountdownFromLevel() const = 0;
    [[nodiscard]] virtual float LevelWinShowContinueDelay() const = 0;
    [[nodiscard]] virtual float LevelWinSimpleShowContinueDelay() const = 0;
};

}  // namespace brevok::Gameplays
