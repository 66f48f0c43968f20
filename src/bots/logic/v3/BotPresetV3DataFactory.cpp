/*
 * Produces the flat settings data for one search from a loaded preset and a strength difference.
 * CreateData picks the calm settings or asks LerpSettings for a blend, then copies the chosen
 * values across and adds the partial move flag and the base preset's simulation data. Neither
 * method keeps state, so equal inputs give equal settings.
 */
#include "bots/logic/v3/BotPresetV3DataFactory.h"

#include <algorithm>

#include "bots/commands/BotAggressionUtility.h"
#include "bots/commands/BotCommandsGenerator.h"
#include "bots/configs/BaseBotPreset.h"

namespace brevok::Bots::V3 {

// d matters only with aggression enabled; otherwise the calm settings are used whatever the
// strength.
BotPresetV3Data BotPresetV3DataFactory::CreateData(const BotPresetV3& preset, float d,
                                                   bool isPartialMoveEnabled) const {
    const BotPresetV3::CalculationSettings s =
        preset.IsAggressionEnabled() ? LerpSettings(preset, d) : preset.BaseCalculationSettings();
    BotPresetV3Data data;
    // Load clamps it already; a preset made in code is held to the same bound.
    data.MaxBuildingsMove = std::min(s.MaxBuildingsMove(), BotCommandsGenerator::MAX_BUILDINGS_MOVE);
    data.AlivePlayerBuildingsLimit = s.AlivePlayerBuildingsLimit();
    data.CommandInDecisionOrder = s.CommandInDecisionOrder();
    data.WaitTimeBetweenDecisions = s.WaitTimeBetweenDecisions();
    data.TraceDuration = s.TraceDuration();
    data.StepDuration = s.StepDuration();
    data.ForcesBalanceFactor = s.ForcesBalanceFactor();
    data.BuildingsBalanceFactor = s.BuildingsBalanceFactor();
    data.SpawnBalanceFactor = s.SpawnBalanceFactor();
    data.TargetReachedTimeBoost = s.TargetReachedTimeBoost();
    data.IsPartialMoveEnabled = isPartialMoveEnabled;
    // A preset without a base keeps the default simulation data instead of dereferencing null.
    if (preset.Base != nullptr) {
        data.SimulationPreset = preset.Base->SimulationData();
    }
    return data;
}

BotPresetV3::CalculationSettings BotPresetV3DataFactory::LerpSettings(const BotPresetV3& preset, float d) {
    using U = BotAggressionUtility;
    // One factor serves all fields, so they move together: 0 gives the calm value and 1 the
    // aggressive one.
    const float t = U::CalculateAggressionLerpFactor(d, preset.AggressionDiffPercentRange());
    const auto& a = preset.BaseCalculationSettings();
    const auto& b = preset.AggressiveCalculationSettings();
    // With t = 0.25, a trace duration of 5 calm and 9 aggressive becomes 5 + 4 x 0.25 = 6.
    const auto lerp = [t](float x, float y) { return x + (y - x) * t; };
    // Starts as a copy of the calm settings, so a field that gets no line below would keep its
    // calm value at any strength.
    BotPresetV3::CalculationSettings r = a;
    // Whole-number fields go through the shared helpers, because the float lambda would leave the
    // conversion to a silent cut of the fraction.
    r._maxBuildingsMove = U::LerpInt(a._maxBuildingsMove, b._maxBuildingsMove, t);
    r._alivePlayerBuildingsLimit = U::LerpInt(a._alivePlayerBuildingsLimit, b._alivePlayerBuildingsLimit, t);
    r._waitTimeBetweenDecisions = U::LerpVector2(a._waitTimeBetweenDecisions, b._waitTimeBetweenDecisions, t);
    r._commandInDecisionOrder = U::LerpVector2Int(a._commandInDecisionOrder, b._commandInDecisionOrder, t);
    r._traceDuration = lerp(a._traceDuration, b._traceDuration);
    r._stepDuration = lerp(a._stepDuration, b._stepDuration);
    r._forcesBalanceFactor = lerp(a._forcesBalanceFactor, b._forcesBalanceFactor);
    r._buildingsBalanceFactor = lerp(a._buildingsBalanceFactor, b._buildingsBalanceFactor);
    r._spawnBalanceFactor = lerp(a._spawnBalanceFactor, b._spawnBalanceFactor);
    r._targetReachedTimeBoost = lerp(a._targetReachedTimeBoost, b._targetReachedTimeBoost);
    return r;
}

}  // namespace brevok::Bots::V3
