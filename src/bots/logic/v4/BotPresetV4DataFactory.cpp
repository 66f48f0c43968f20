/*
 * Turns a V4 preset into the flat set of values one search runs with. With aggression on, d
 * becomes a single factor t that blends each calm setting with its aggressive counterpart; with it
 * off, the calm settings are taken as they are and d has no effect. The fighter advantage is drawn
 * from the list that results, so the blend has to come before the draw. Beyond the generator it
 * holds by reference, the factory keeps no state between calls.
 */
#include "bots/logic/v4/BotPresetV4DataFactory.h"

#include <algorithm>

#include "bots/commands/BotAggressionUtility.h"
#include "bots/commands/BotCommandsGenerator.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/random/BotsRandom.h"

namespace brevok::Bots::V4 {

BotPresetV4Data BotPresetV4DataFactory::CreateData(const BotPresetV4& preset, app::PlayerType owner, float d,
                                                   bool isPartialMoveEnabled) {
    const BotPresetV4::CalculationSettings settings =
        preset.IsAggressionEnabled() ? LerpSettings(preset, d) : preset.BaseCalculationSettings();
    BotPresetV4Data data;
    data.FightersAdvantagePercent = SampleFightersAdvantage(owner, settings.FightersAdvantagePercents());
    data.StepDuration = preset.StepDuration();
    // Load clamps it already; a preset made in code is held to the same bound.
    data.MaxBuildingsMove = std::min(settings.MaxBuildingsMove(), BotCommandsGenerator::MAX_BUILDINGS_MOVE);
    data.AlivePlayerBuildingsLimit = settings.AlivePlayerBuildingsLimit();
    data.AliveBuildingsLimit = settings.AliveBuildingsLimit();
    data.WaitTimeBetweenDecisions = settings.WaitTimeBetweenDecisions();
    data.TraceDuration = settings.TraceDuration();
    data.ForcesBalanceFactor = settings.ForcesBalanceFactor();
    data.BuildingsBalanceFactor = settings.BuildingsBalanceFactor();
    data.CaptureExtrapolationDuration = settings.CaptureExtrapolationDuration();
    data.GoalReachPenaltyPercent = settings.GoalReachPenaltyPercent();
    data.UseCapturedBuildingsLimit = settings.UseCapturedBuildingsLimit();
    data.IsPartialMoveEnabled = isPartialMoveEnabled;
    // Without a base preset the simulation values keep their defaults.
    if (preset.Base != nullptr) {
        data.SimulationPreset = preset.Base->SimulationData();
    }
    return data;
}

// One factor drives all the fields, so a bot never mixes, say, a fully aggressive trace duration
// with a calm building limit.
BotPresetV4::CalculationSettings BotPresetV4DataFactory::LerpSettings(const BotPresetV4& preset, float d) {
    using U = BotAggressionUtility;
    const float t = U::CalculateAggressionLerpFactor(d, preset.AggressionDiffPercentRange());
    const auto& a = preset.BaseCalculationSettings();
    const auto& b = preset.AggressiveCalculationSettings();
    // Does not clamp: a t outside 0..1 would carry values past either end, so the bounds rest on
    // CalculateAggressionLerpFactor. From 5 to 9 at t = 0.25 gives 6.
    const auto lerp = [t](float x, float y) { return x + (y - x) * t; };
    // Starts as the calm settings, so a field added later without a blend line here stays calm at
    // any strength.
    BotPresetV4::CalculationSettings r = a;
    r._maxBuildingsMove = U::LerpInt(a._maxBuildingsMove, b._maxBuildingsMove, t);
    r._alivePlayerBuildingsLimit = U::LerpInt(a._alivePlayerBuildingsLimit, b._alivePlayerBuildingsLimit, t);
    r._aliveBuildingsLimit = U::LerpInt(a._aliveBuildingsLimit, b._aliveBuildingsLimit, t);
    r._waitTimeBetweenDecisions = U::LerpVector2(a._waitTimeBetweenDecisions, b._waitTimeBetweenDecisions, t);
    r._useCapturedBuildingsLimit = U::LerpBool(a._useCapturedBuildingsLimit, b._useCapturedBuildingsLimit, t);
    r._forcesBalanceFactor = lerp(a._forcesBalanceFactor, b._forcesBalanceFactor);
    r._buildingsBalanceFactor = lerp(a._buildingsBalanceFactor, b._buildingsBalanceFactor);
    r._traceDuration = lerp(a._traceDuration, b._traceDuration);
    r._captureExtrapolationDuration = lerp(a._captureExtrapolationDuration, b._captureExtrapolationDuration);
    r._goalReachPenaltyPercent = lerp(a._goalReachPenaltyPercent, b._goalReachPenaltyPercent);
    r._fightersAdvantagePercents =
        LerpFightersAdvantagePercents(a._fightersAdvantagePercents, b._fightersAdvantagePercents, t);
    return r;
}

// The result has the length of from: entries beyond the end of to keep their calm value, and
// surplus entries of to are ignored. {0.1, 0.2} and {0.3} at t = 0.5 give {0.2, 0.2}.
std::vector<float> BotPresetV4DataFactory::LerpFightersAdvantagePercents(const std::vector<float>& from,
                                                                         const std::vector<float>& to,
                                                                         float t) {
    std::vector<float> result = from;
    for (std::size_t i = 0; i < result.size() && i < to.size(); ++i) {
        result[i] = from[i] + (to[i] - from[i]) * t;
    }
    return result;
}

float BotPresetV4DataFactory::SampleFightersAdvantage(app::PlayerType owner,
                                                      const std::vector<float>& advantages) {
    const int n = static_cast<int>(advantages.size());
    // Drawn before the empty check, so the generator is called once whatever the list holds.
    const int index = owner == app::PlayerType::Second ? _botsRandom.NextInt(0, 2) : _botsRandom.NextInt(n);
    if (n == 0) {
        return 0.0f;
    }
    // The bound matters for Second, whose index does not depend on the list's length: with one
    // entry, a drawn 1 falls back to entry 0.
    return advantages[static_cast<std::size_t>(std::min(index, n - 1))];
}

}  // namespace brevok::Bots::V4
