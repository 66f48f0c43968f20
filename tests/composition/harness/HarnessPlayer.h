// A person playing a battle, as the harness plays one: shown the board, it decides the next drag
// (sources in the order the finger visits them, then the target) or to wait. It only decides; the
// finger makes the move through the game's touch input. Players are made by name for the soak's
// table: "sensible", "careless" and "idle".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "composition/harness/BattleBoard.h"

namespace platform {
class Random;
}

namespace project::harness {

struct Move {
    // Board indices; the first is where the finger touches down.
    std::vector<int> Sources;
    int Target = -1;
};

class HarnessPlayer {
public:
    virtual ~HarnessPlayer() = default;

    // The name the soak's table shows.
    [[nodiscard]] virtual std::string_view Name() const = 0;
    // The next drag for the board at battle time now (seconds since the start), or none to wait.
    virtual std::optional<Move> Decide(const BattleBoard& board, double now, platform::Random& random) = 0;
    // The game sent the move decided on board at time now.
    virtual void MoveMade(const BattleBoard&, const Move&, double) {}
};

// The player of that name, or null for an unknown name.
std::unique_ptr<HarnessPlayer> MakeHarnessPlayer(std::string_view name);

// The names MakeHarnessPlayer knows, in the table's order.
std::vector<std::string> HarnessPlayerNames();

}  // namespace project::harness
