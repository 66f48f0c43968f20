/*
 * Combines the modifiers' weights into one weight per building, and turns weights stored in a
 * snapshot into command multipliers and adjusted scores. The multiplier reads InterestWeight from
 * the state and does not ask the modifiers again, so those weights must be in place before
 * commands are rated.
 */
#include "bots/commands/BotCommandInterestService.h"

#include <algorithm>
#include <cmath>

#include "bots/state/BotSimulationState.h"

namespace brevok::Bots {

void BotCommandInterestService::StartSnapshotWeights() const {
    for (IBotCommandInterestModifier* modifier : _modifiers) {
        modifier->OnSnapshotWeightsStarted();
    }
}

float BotCommandInterestService::CalculateBuildingWeight(app::PlayerType botOwner,
                                                         const Gameplays::Building& building) const {
    float weight = DEFAULT_BUILDING_WEIGHT;
    for (IBotCommandInterestModifier* modifier : _modifiers) {
        float modifierWeight = 1.0f;
        // A modifier that returns false has no say and leaves the product as it is.
        if (modifier->TryCalculateBuildingWeight(botOwner, building, modifierWeight)) {
            weight *= SanitizeWeight(modifierWeight);
        }
    }
    // The product of finite weights can still overflow to infinity, which becomes 0 here.
    return SanitizeWeight(weight);
}

float BotCommandInterestService::CalculateMultiplier(const BotSimulationState& state,
                                                     const std::vector<int>* sources, int sourcesCount,
                                                     int target) const {
    if (sources == nullptr || sourcesCount <= 0) {
        return 1.0f;
    }
    return CalculateMultiplier(
        state, std::span<const int>(sources->data(), static_cast<std::size_t>(sourcesCount)), target);
}

float BotCommandInterestService::CalculateMultiplier(const BotSimulationState& state,
                                                     std::span<const int> sources, int target) const {
    // Must come before the target is looked up: a wait command has target -1, which is no valid
    // index.
    if (sources.empty()) {
        return 1.0f;
    }
    const float targetWeight = state.Buildings[static_cast<std::size_t>(target)].InterestWeight;
    // A target of weight 2 with sources averaging 1 gives 2 x exp(-1.5), about 0.45.
    return targetWeight * std::exp(-SOURCE_WEIGHT_EXP_FACTOR * CalculateAvgSourceWeight(state, sources));
}

float BotCommandInterestService::CalculateAvgSourceWeight(const BotSimulationState& state,
                                                          const std::vector<int>& sources, int sourcesCount) {
    return CalculateAvgSourceWeight(
        state, std::span<const int>(sources.data(), static_cast<std::size_t>(sourcesCount)));
}

float BotCommandInterestService::CalculateAvgSourceWeight(const BotSimulationState& state,
                                                          std::span<const int> sources) {
    float sum = 0.0f;
    for (int id : sources) {
        sum += state.Buildings[static_cast<std::size_t>(id)].InterestWeight;
    }
    // Needs at least one source, else this is 0 / 0. CalculateMultiplier returns before calling it
    // with none.
    return sum / static_cast<float>(sources.size());
}

float BotCommandInterestService::ApplyInterestToScore(float score, float commandFactor,
                                                      float interestMultiplier) {
    // The size of the score is scaled first and its sign is put back below. With factor 1 and
    // multiplier 0.5, a score of 10 becomes 5 and -10 becomes -20.
    const float f = std::abs(score) * SanitizeFinite(commandFactor);
    const float m = SanitizeWeight(interestMultiplier);
    if (score >= 0.0f) {
        return f * m;
    }
    // The floor keeps a multiplier of 0 from dividing by zero.
    return -f / std::max(m, MIN_INTEREST_MULTIPLIER);
}

float BotCommandInterestService::SanitizeWeight(float weight) {
    // Non-finite values go first, since std::max would return a NaN given as its first argument.
    // Infinity therefore ends as 0, not as a huge weight.
    return std::max(SanitizeFinite(weight), 0.0f);
}

float BotCommandInterestService::SanitizeFinite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace brevok::Bots
