// The player's PvP score (the "PvpScores" currency) as the profile, league and leaderboard see it.
// The flow's PvpPlayerScoreController implements it; faked in tests.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Pvp {

class IPvpPlayerScore {
public:
    virtual ~IPvpPlayerScore() = default;
    // The score, rounded to the nearest integer (halves to even).
    [[nodiscard]] virtual int Amount() const = 0;
    // Takes value off the score (all of it when it holds less), then raises AmountChanged; 0 only
    // raises AmountChanged.
    virtual void Lose(int value) = 0;
    // Raised with Amount after every change.
    platform::Event<int> AmountChanged;
};

}  // namespace brevok::Pvp
