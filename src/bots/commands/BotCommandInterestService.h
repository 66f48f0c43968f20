// Weighs buildings and commands by how interesting they are to a bot: building weights come from
// the registered interest modifiers (main thread, while a snapshot is taken); a command's multiplier
// is its target's weight times exp(-1.5 x the mean weight of its sources), so costly sources shrink
// it. Holds no mutable state: the multiplier and score operations may run on a search's worker.
#pragma once

#include <span>
#include <vector>

#include "app/types/PlayerType.h"
#include "bots/commands/IBotCommandInterestModifier.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {

class BotSimulationState;

class BotCommandInterestService final {
public:
    static constexpr float DEFAULT_BUILDING_WEIGHT = 1.0f;
    static constexpr float SOURCE_WEIGHT_EXP_FACTOR = 1.5f;
    static constexpr float MIN_INTEREST_MULTIPLIER = 0.0001f;

    using Inject = platform::di::Inject<std::vector<IBotCommandInterestModifier*>>;
    explicit BotCommandInterestService(std::vector<IBotCommandInterestModifier*> modifiers)
        : _modifiers(std::move(modifiers)) {}
    BotCommandInterestService(const BotCommandInterestService&) = delete;
    BotCommandInterestService& operator=(const BotCommandInterestService&) = delete;

    // Tells every modifier that a snapshot's building weights follow. Main thread.
    void StartSnapshotWeights() const;
    // 1 times every modifier's sanitized weight, in registration order. Main thread.
    [[nodiscard]] float CalculateBuildingWeight(app::PlayerType botOwner,
                                                const Gameplays::Building& building) const;
    // 1 with no sources; else target weight x exp(-1.5 x mean source weight).
    [[nodiscard]] float CalculateMultiplier(const BotSimulationState& state, const std::vector<int>* sources,
                                            int sourcesCount, int target) const;
    // Interest shrinks gains and magnifies losses of commands with a small multiplier.
    [[nodiscard]] static float ApplyInterestToScore(float score, float commandFactor,
                                                    float interestMultiplier);
    [[nodiscard]] float CalculateMultiplier(const BotSimulationState& state, std::span<const int> sources,
                                            int target) const;
    [[nodiscard]] static float CalculateAvgSourceWeight(const BotSimulationState& state,
                                                        const std::vector<int>& sources, int sourcesCount);
    [[nodiscard]] static float CalculateAvgSourceWeight(const BotSimulationState& state,
                                                        std::span<const int> sources);
    // Not finite becomes 0, then at least 0.
    [[nodiscard]] static float SanitizeWeight(float weight);
    // Not finite becomes 0.
    [[nodiscard]] static float SanitizeFinite(float value);

private:
    std::vector<IBotCommandInterestModifier*> _modifiers;
};

}  // namespace brevok::Bots
