// How a bot stands against its strongest rival, and the blends presets use between their calm and
// aggressive settings. Static; runs on a search's worker over its snapshot.
#pragma once

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"

namespace brevok::Bots {

class BotSimulationState;

class BotAggressionUtility {
public:
    // The owner other than the bot with the most forces (Neutral included); ties go to the lower value.
    [[nodiscard]] static app::PlayerType GetStrongestEnemyOwner(app::PlayerType botOwner,
                                                                const BotSimulationState& state);
    // (bot - rival) / max(rival, 1) x 100, forces in buildings and groups.
    [[nodiscard]] static float CalculateStrongestEnemyDiffPercent(app::PlayerType botOwner,
                                                                  const BotSimulationState& state);
    [[nodiscard]] static float CalculateAggressionLerpFactor(float diffPercent, glm::vec2 range);
    // Rounded to the nearest integer, halves to even.
    [[nodiscard]] static int LerpInt(int from, int to, float t);
    [[nodiscard]] static glm::ivec2 LerpVector2Int(glm::ivec2 from, glm::ivec2 to, float t);
    [[nodiscard]] static glm::vec2 LerpVector2(glm::vec2 from, glm::vec2 to, float t);
    [[nodiscard]] static bool LerpBool(bool from, bool to, float t) { return t < 0.5f ? from : to; }
};

}  // namespace brevok::Bots
