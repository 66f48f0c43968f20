// One stage of a region as the region bar draws it: the stage's absolute level number, whether it is
// behind the player, the player's current stage or still ahead, and its difficulty. A value.
#pragma once

#include "battle/levels/EStageDifficulty.h"

namespace brevok::RegionProgress {

class RegionProgressLevelData {
public:
    enum class EState { NONE = 0, PAST = 1, CURRENT = 2, FUTURE = 3 };

    RegionProgressLevelData(int level, EState state, Gameplays::EStageDifficulty difficulty)
        : _level(level), _state(state), _difficulty(difficulty) {}

    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] EState State() const { return _state; }
    [[nodiscard]] Gameplays::EStageDifficulty Difficulty() const { return _difficulty; }
    [[nodiscard]] bool IsCompleted() const { return _state == EState::PAST; }
    [[nodiscard]] bool IsCurrent() const { return _state == EState::CURRENT; }

    friend bool operator==(const RegionProgressLevelData&, const RegionProgressLevelData&) = default;

private:
    int _level = 0;
    EState _state = EState::NONE;
    Gameplays::EStageDifficulty _difficulty = Gameplays::EStageDifficulty::NONE;
};

}  // namespace brevok::RegionProgress
