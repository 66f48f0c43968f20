// Lives in the mode scene's container: registers the mode's result-screen services with the screens
// while the scene is loaded.
#pragma once

#include "menu/result/ILoseScreenController.h"
#include "menu/result/IWinScreenController.h"
#include "menu/result/ResultScreenControllers.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {

// Ties the mode's controllers to the scene's lifetime: Initialize publishes them and Dispose
// withdraws them, so the screens don't keep pointers to controllers that are gone.
class ResultScreensRegistrar final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject =
        platform::di::Inject<ResultScreenControllers&, IWinScreenController&, ILoseScreenController&>;
    ResultScreensRegistrar(ResultScreenControllers& controllers, IWinScreenController& win,
                           ILoseScreenController& lose)
        : _controllers(controllers), _win(win), _lose(lose) {}

    // Replaces whatever pair was registered before.
    void Initialize() override { _controllers.Set(&_win, &_lose); }
    // Clear compares both pointers, so if the next scene has already registered its pair, this
    // late call leaves that pair alone.
    void Dispose() override { _controllers.Clear(&_win, &_lose); }

private:
    // Outlives this object, being shared with screens that are built once.
    ResultScreenControllers& _controllers;
    IWinScreenController& _win;
    ILoseScreenController& _lose;
};

}  // namespace brevok::Menu
