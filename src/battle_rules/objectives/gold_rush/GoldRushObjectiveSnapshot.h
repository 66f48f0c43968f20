// What the gold rush shows at one moment: whether it runs, every owner's score (the runtime's live
// map, not a copy: it stays valid for the runtime's life and changes with it), the target, and the
// winner once one owner has reached the target.
#pragma once

#include <map>

#include "app/types/PlayerType.h"

namespace brevok::Gameplays::CombatObjectives {

using GoldRushScores = std::map<app::PlayerType, float>;

struct GoldRushObjectiveSnapshot {
    bool IsActive = false;
    // Never null in a snapshot the runtime published.
    const GoldRushScores* Scores = nullptr;
    float TargetScore = 0.0f;
    // Neutral while there is none.
    app::PlayerType Winner = app::PlayerType::Neutral;
    bool IsCompleted = false;
};

}  // namespace brevok::Gameplays::CombatObjectives
