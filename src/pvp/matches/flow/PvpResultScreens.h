// The result-screen controllers of the PvP battle being played. The PvP views are built once with the
// menu; the PvP battle scene registers its controllers here while it is loaded (the registrar below)
// and takes them back when it goes. Null between PvP battles. Main thread only.
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Pvp {

class PvpLoseScreenController;
class PvpWinScreenController;

class PvpResultScreens final {
public:
    PvpResultScreens() = default;
    PvpResultScreens(const PvpResultScreens&) = delete;
    PvpResultScreens& operator=(const PvpResultScreens&) = delete;

    [[nodiscard]] PvpWinScreenController* Win() const { return _win; }
    [[nodiscard]] PvpLoseScreenController* Lose() const { return _lose; }
    void Set(PvpWinScreenController* win, PvpLoseScreenController* lose) {
        _win = win;
        _lose = lose;
    }
    // Clears only the pair that is still the registered one.
    void Clear(PvpWinScreenController* win, PvpLoseScreenController* lose) {
        if (_win == win && _lose == lose) {
            _win = nullptr;
            _lose = nullptr;
        }
    }

private:
    PvpWinScreenController* _win = nullptr;
    PvpLoseScreenController* _lose = nullptr;
};

class PvpResultScreensRegistrar final : public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<PvpResultScreens&, PvpWinScreenController&, PvpLoseScreenController&>;
    PvpResultScreensRegistrar(PvpResultScreens& screens, PvpWinScreenController& win,
                              PvpLoseScreenController& lose)
        : _screens(screens), _win(win), _lose(lose) {}

    void Initialize() override { _screens.Set(&_win, &_lose); }
    void Dispose() override { _screens.Clear(&_win, &_lose); }

private:
    PvpResultScreens& _screens;
    PvpWinScreenController& _win;
    PvpLoseScreenController& _lose;
};

}  // namespace brevok::Pvp
