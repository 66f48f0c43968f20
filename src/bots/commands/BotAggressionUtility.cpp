/*
 * Compares a bot's forces with those of the strongest other owner, turns a percentage into a
 * factor from 0 to 1 over a range, and blends settings by such a factor. It holds no state, and
 * force counts are read from the snapshot on each call.
 */
#include "bots/commands/BotAggressionUtility.h"

#include <algorithm>
#include <cmath>

#include "bots/state/BotSimulationState.h"

namespace brevok::Bots {

app::PlayerType BotAggressionUtility::GetStrongestEnemyOwner(app::PlayerType botOwner,
                                                             const BotSimulationState& state) {
    app::PlayerType strongest = app::PlayerType::Neutral;
    float best = -1.0f;
    // Lets the first owner tried win whatever its forces, so the result does not hang on the
    // starting value of best.
    bool found = false;
    for (int value = 0; value <= static_cast<int>(app::PlayerType::Eighth); ++value) {
        const auto owner = static_cast<app::PlayerType>(value);
        if (owner == botOwner) {
            continue;
        }
        const float forces = state.GetMyForces(owner, true, true);
        if (!found || forces > best) {
            strongest = owner;
            best = forces;
            found = true;
        }
    }
    return strongest;
}

float BotAggressionUtility::CalculateStrongestEnemyDiffPercent(app::PlayerType botOwner,
                                                               const BotSimulationState& state) {
    const float mine = state.GetMyForces(botOwner, true, true);
    const float rival = state.GetMyForces(GetStrongestEnemyOwner(botOwner, state), true, true);
    // Forces of 150 against 100 give 50. The floor of 1 keeps a rival without forces from dividing
    // by zero: 30 against 0 gives 3000.
    return (mine - rival) / std::max(rival, 1.0f) * 100.0f;
}

float BotAggressionUtility::CalculateAggressionLerpFactor(float diffPercent, glm::vec2 range) {
    // An empty or reversed range has no slope to divide by, so it acts as a step at range.y: with
    // (20, 20), 19 gives 0 and 20 gives 1.
    if (range.x >= range.y) {
        return diffPercent >= range.y ? 1.0f : 0.0f;
    }
    const float t = (diffPercent - range.x) / (range.y - range.x);
    // std::clamp would let NaN through, so it is caught first and counts as fully aggressive.
    if (std::isnan(t)) {
        return 1.0f;
    }
    return std::clamp(t, 0.0f, 1.0f);
}

int BotAggressionUtility::LerpInt(int from, int to, float t) {
    // t is not clamped here, so a t outside 0 to 1 extrapolates. From 1 to 4 at 0.5 gives 2.5,
    // which rounds to 2.
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    return static_cast<int>(std::nearbyint(value));
}

glm::ivec2 BotAggressionUtility::LerpVector2Int(glm::ivec2 from, glm::ivec2 to, float t) {
    return {LerpInt(from.x, to.x, t), LerpInt(from.y, to.y, t)};
}

glm::vec2 BotAggressionUtility::LerpVector2(glm::vec2 from, glm::vec2 to, float t) {
    return from + (to - from) * t;
}

}  // namespace brevok::Bots
