// A player who does not think: every drag goes from a random own building to a random other
// building, whatever their numbers. The harness paces it as a person's finger.
#pragma once

#include "composition/harness/HarnessPlayer.h"

namespace project::harness {

class CarelessPlayer final : public HarnessPlayer {
public:
    [[nodiscard]] std::string_view Name() const override { return "careless"; }
    // None while it owns no touchable building or no other building is shown.
    std::optional<Move> Decide(const BattleBoard& board, double now, platform::Random& random) override;
};

}  // namespace project::harness
