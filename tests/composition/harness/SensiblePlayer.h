// A player who thinks before each drag. It follows the level tutorial's step while one runs; then it
// takes the cheapest neutral building it can take, else the weakest enemy building it can take,
// where it can take a building when what its sources send (with what it sent there already and is
// still walking) beats the building's population plus what it grows while the fighters walk, with a
// small margin for losses on the way. One source is tried first, then more (up to MaxSources, the
// nearest first) in one multi-source drag. With nothing to take, its fullest building at or near
// its limit sends anyway, to an own building nearer the front, or else at the front itself, so no
// production goes to waste.
#pragma once

#include <optional>
#include <vector>

#include "composition/harness/HarnessPlayer.h"

namespace project::harness {

class SensiblePlayer final : public HarnessPlayer {
public:
    static constexpr int MaxSources = 4;
    // A building within this many units of its limit counts as full.
    static constexpr int NearLimit = 1;

    [[nodiscard]] std::string_view Name() const override { return "sensible"; }
    std::optional<Move> Decide(const BattleBoard& board, double now, platform::Random& random) override;
    // Remembers what is walking to the move's target until it arrives.
    void MoveMade(const BattleBoard& board, const Move& move, double now) override;

    // Units a send must bring to take target when its last fighters walk travel seconds.
    [[nodiscard]] static int Needed(const BattleBoard& board, int target, float travel);

private:
    struct Sent {
        int Target = -1;
        int Amount = 0;
        double Arrival = 0.0;
    };

    [[nodiscard]] std::optional<Move> FollowTutorial(const BattleBoard& board, double now) const;
    // The fewest nearest sources that take target, or none.
    [[nodiscard]] std::optional<Move> TryTake(const BattleBoard& board, int target, double now) const;
    // The takeable building of owner kind (neutral, or any enemy) that needs the fewest units.
    [[nodiscard]] std::optional<Move> TakeCheapest(const BattleBoard& board, bool neutral, double now) const;
    [[nodiscard]] std::optional<Move> SendFromFull(const BattleBoard& board) const;
    // The enemy (else neutral) building that needs the fewest units, or -1.
    [[nodiscard]] int Front(const BattleBoard& board) const;
    [[nodiscard]] int WalkingTo(int target, double now) const;

    std::vector<Sent> _sent;
};

}  // namespace project::harness
