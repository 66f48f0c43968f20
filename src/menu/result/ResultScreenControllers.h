// The result-screen services of the battle being played: the mode's scene registers them when it is
// loaded and takes them back when it goes, and the result screens (built once with the menu) ask for
// them when they show. Null between battles.
#pragma once

namespace brevok::Menu {

class ILoseScreenController;
class IWinScreenController;

class ResultScreenControllers final {
public:
    ResultScreenControllers() = default;
    ResultScreenControllers(const ResultScreenControllers&) = delete;
    ResultScreenControllers& operator=(const ResultScreenControllers&) = delete;

    [[nodiscard]] IWinScreenController* Win() const { return _win; }
    [[nodiscard]] ILoseScreenController* Lose() const { return _lose; }
    void Set(IWinScreenController* win, ILoseScreenController* lose) {
        _win = win;
        _lose = lose;
    }
    // Clears only the pair that is still the registered one.
    void Clear(IWinScreenController* win, ILoseScreenController* lose) {
        if (_win == win && _lose == lose) {
            _win = nullptr;
            _lose = nullptr;
        }
    }

private:
    IWinScreenController* _win = nullptr;
    ILoseScreenController* _lose = nullptr;
};

}  // namespace brevok::Menu
