// A player who never drags in a battle: the harness still taps it into the battle and out of it.
#pragma once

#include "composition/harness/HarnessPlayer.h"

namespace project::harness {

class IdlePlayer final : public HarnessPlayer {
public:
    [[nodiscard]] std::string_view Name() const override { return "idle"; }
    std::optional<Move> Decide(const BattleBoard&, double, platform::Random&) override {
        return std::nullopt;
    }
};

}  // namespace project::harness
