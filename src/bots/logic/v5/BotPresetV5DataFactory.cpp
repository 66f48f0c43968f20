/*
 * Makes the concrete settings for one search out of a preset's ranges. CreateData picks the calm
 * settings or, with aggression on, a blend from LerpSettings, and then draws one number from each
 * range except the decision pause, which it passes on as a range. The blending functions are
 * static and draw nothing; the sampling ones advance the shared generator. The same generator
 * state, preset and strength therefore give the same data.
 */
#include "bots/logic/v5/BotPresetV5DataFactory.h"

#include <algorithm>

#include "bots/commands/BotAggressionUtility.h"
#include "bots/commands/BotCommandsGenerator.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/random/BotsRandom.h"

namespace brevok::Bots::BotV5 {

// The order of the draws is part of the behaviour: twelve balance factors, two integers, three
// floats, then one per command factor, so a list of two makes nineteen. Adding, removing or
// swapping a draw changes the values after it and what other users of the generator get next.
BotPresetV5Data BotPresetV5DataFactory::CreateData(const BotPresetV5& preset, float d,
                                                   bool isPartialMoveEnabled) {
    // A copy in either case, so the draws below don't depend on where the settings came from.
    const BotPresetV5::CalculationSettings settings =
        preset.IsAggressionEnabled() ? LerpSettings(preset, d) : preset.BaseCalculationSettings();
    BotPresetV5Data data;
    data.MyBalanceFactors = SampleBalanceFactors(settings.MyBalanceFactors());
    data.MainEnemyBalanceFactors = SampleBalanceFactors(settings.PlayerBalanceFactors());
    data.EnemyBotBalanceFactors = SampleBalanceFactors(settings.EnemyBotBalanceFactors());
    data.NeutralBalanceFactors = SampleBalanceFactors(settings.NeutralBalanceFactors());
    // The integer ranges exclude their maximum, so a blended range needs a maximum above its
    // minimum to offer a choice.
    data.CommandInDecisionOrder = _botsRandom.NextInt(settings.CommandInDecisionOrder());
    data.MaxCommandsCombinations = _botsRandom.NextInt(settings.MaxCommandsCombinations());
    data.TraceDuration = _botsRandom.NextFloat(settings.TraceDuration());
    data.StepDuration = _botsRandom.NextFloat(settings.StepDuration());
    data.CommandExecuteTimeFactors = _botsRandom.NextFloat(settings.CommandExecuteTimeFactors());
    data.CommandsFactors = SampleCommandFactors(settings.CommandFactors());
    // Load clamps it already; a preset made in code is held to the same bound.
    data.MaxBuildingsMove = std::min(settings.MaxBuildingsMove(), BotCommandsGenerator::MAX_BUILDINGS_MOVE);
    data.WaitTimeBetweenDecisions = settings.WaitTimeBetweenDecisions();
    data.CaptureExtrapolationDuration = settings.CaptureExtrapolationDuration();
    data.IsPartialMoveEnabled = isPartialMoveEnabled;
    // A preset built in code may have no Base; the simulation data then keeps its defaults.
    if (preset.Base != nullptr) {
        data.SimulationPreset = preset.Base->SimulationData();
    }
    return data;
}

// Blends calm settings (a) toward aggressive ones (b) by one shared factor t, so all settings
// shift together. Range ends are blended, not drawn values; the draw comes afterwards from the
// blended range.
BotPresetV5::CalculationSettings BotPresetV5DataFactory::LerpSettings(const BotPresetV5& preset, float d) {
    using U = BotAggressionUtility;
    const float t = U::CalculateAggressionLerpFactor(d, preset.AggressionDiffPercentRange());
    const BotPresetV5::CalculationSettings& a = preset.BaseCalculationSettings();
    const BotPresetV5::CalculationSettings& b = preset.AggressiveCalculationSettings();
    // Starting from the calm copy means that a field without a line of its own below would stay
    // calm at any strength.
    BotPresetV5::CalculationSettings r = a;
    r._maxBuildingsMove = U::LerpInt(a._maxBuildingsMove, b._maxBuildingsMove, t);
    r._waitTimeBetweenDecisions = U::LerpVector2(a._waitTimeBetweenDecisions, b._waitTimeBetweenDecisions, t);
    r._traceDuration = U::LerpVector2(a._traceDuration, b._traceDuration, t);
    r._stepDuration = U::LerpVector2(a._stepDuration, b._stepDuration, t);
    r._commandExecuteTimeFactors =
        U::LerpVector2(a._commandExecuteTimeFactors, b._commandExecuteTimeFactors, t);
    r._myBalanceFactor = LerpBalanceFactors(a._myBalanceFactor, b._myBalanceFactor, t);
    r._playerBalanceFactor = LerpBalanceFactors(a._playerBalanceFactor, b._playerBalanceFactor, t);
    r._enemyBotBalanceFactor = LerpBalanceFactors(a._enemyBotBalanceFactor, b._enemyBotBalanceFactor, t);
    r._neutralBalanceFactor = LerpBalanceFactors(a._neutralBalanceFactor, b._neutralBalanceFactor, t);
    // Plain linear blend: from 2 to 4 with t at 0.25 gives 2 + 2 * 0.25 = 2.5.
    r._captureExtrapolationDuration = a._captureExtrapolationDuration +
                                      (b._captureExtrapolationDuration - a._captureExtrapolationDuration) * t;
    r._commandInDecisionOrder = U::LerpVector2Int(a._commandInDecisionOrder, b._commandInDecisionOrder, t);
    r._maxCommandsCombinations = U::LerpVector2Int(a._maxCommandsCombinations, b._maxCommandsCombinations, t);
    r._commandFactors = LerpCommandFactors(a._commandFactors, b._commandFactors, t);
    return r;
}

// Blends the minimum and maximum of each range separately. With t at 0.5, (-1, -1) and (-2, -3)
// give (-1.5, -2).
BotPresetV5::BalanceFactors BotPresetV5DataFactory::LerpBalanceFactors(
    const BotPresetV5::BalanceFactors& from, const BotPresetV5::BalanceFactors& to, float t) {
    using U = BotAggressionUtility;
    return {U::LerpVector2(from._forcesBalanceFactor, to._forcesBalanceFactor, t),
            U::LerpVector2(from._buildingsBalanceFactor, to._buildingsBalanceFactor, t),
            U::LerpVector2(from._spawnBalanceFactor, to._spawnBalanceFactor, t)};
}

// Length, order and command types come from the calm list; only the factors move. Types aren't
// compared, so both lists must name them in the same order for a blend to mix factors of one type.
std::vector<BotPresetV5::CommandFactor> BotPresetV5DataFactory::LerpCommandFactors(
    const std::vector<BotPresetV5::CommandFactor>& from, const std::vector<BotPresetV5::CommandFactor>& to,
    float t) {
    std::vector<BotPresetV5::CommandFactor> result = from;
    // Stops at the shorter list: a calm entry without a partner keeps its factor and surplus
    // aggressive entries are ignored. Lists from Load have a partner for each calm entry.
    for (std::size_t i = 0; i < result.size() && i < to.size(); ++i) {
        result[i]._factor = BotAggressionUtility::LerpVector2(from[i]._factor, to[i]._factor, t);
    }
    return result;
}

// Three draws in separate statements, which fixes their order: forces, buildings, spawn.
BotPresetV5Data::BalanceFactors BotPresetV5DataFactory::SampleBalanceFactors(
    const BotPresetV5::BalanceFactors& ranges) {
    BotPresetV5Data::BalanceFactors factors;
    factors.ForcesBalanceFactor = _botsRandom.NextFloat(ranges.ForcesBalanceFactor());
    factors.BuildingsBalanceFactor = _botsRandom.NextFloat(ranges.BuildingsBalanceFactor());
    factors.SpawnBalanceFactor = _botsRandom.NextFloat(ranges.SpawnBalanceFactor());
    return factors;
}

// One draw per entry, in list order and also for duplicate types, so the list's length decides how
// far the generator advances.
std::vector<BotPresetV5Data::CommandFactor> BotPresetV5DataFactory::SampleCommandFactors(
    const std::vector<BotPresetV5::CommandFactor>& entries) {
    std::vector<BotPresetV5Data::CommandFactor> factors;
    factors.reserve(entries.size());
    for (const BotPresetV5::CommandFactor& entry : entries) {
        factors.push_back({entry.CommandType(), _botsRandom.NextFloat(entry.Factor())});
    }
    return factors;
}

}  // namespace brevok::Bots::BotV5
