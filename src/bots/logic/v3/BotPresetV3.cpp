/*
 * Turns a preset's version settings into two complete sets of search settings, a calm and an
 * aggressive one. Load reads the calm record first, copies the result, and then reads the
 * aggressive record over that copy with the same LoadSettings. The order matters, because whatever
 * a field holds before reading is its fallback.
 */
#include "bots/logic/v3/BotPresetV3.h"

#include <nlohmann/json.hpp>

#include "bots/commands/BotCommandsGenerator.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/logic/BotSettingsReader.h"

namespace brevok::Bots::V3 {

// Works for both records because it assumes nothing about the values already in settings: they are
// the fallbacks, so the caller must fill them first.
void BotPresetV3::LoadSettings(BotSettingsReader& reader, CalculationSettings& settings) {
    reader.IntAtMost("maxBuildingsMove", settings._maxBuildingsMove,
                     BotCommandsGenerator::MAX_BUILDINGS_MOVE);
    reader.Range("waitTimeBetweenDecisions", settings._waitTimeBetweenDecisions);
    reader.Float("traceDuration", settings._traceDuration);
    reader.Float("stepDuration", settings._stepDuration);
    reader.Float("forcesBalanceFactor", settings._forcesBalanceFactor);
    reader.Float("buildingsBalanceFactor", settings._buildingsBalanceFactor);
    reader.Float("spawnBalanceFactor", settings._spawnBalanceFactor);
    reader.IntRange("commandInDecisionOrder", settings._commandInDecisionOrder);
    reader.Float("targetReachedTimeBoost", settings._targetReachedTimeBoost);
    reader.Int("alivePlayerBuildingsLimit", settings._alivePlayerBuildingsLimit);
}

BotPresetV3 BotPresetV3::Load(const BaseBotPreset& preset) {
    BotPresetV3 result;
    // Stores the address and copies nothing, so the preset must outlive the result.
    result.Base = &preset;
    BotSettingsReader reader(preset.VersionSettings.get(), "presets/" + preset.Id + "/settings");
    {
        BotSettingsReader base(reader.Record("baseCalculationSettings"),
                               reader.Where() + "/baseCalculationSettings");
        LoadSettings(base, result._baseCalculationSettings);
    }
    reader.Bool("isAggressionEnabled", result._isAggressionEnabled);
    reader.Range("aggressionDiffPercentRange", result._aggressionDiffPercentRange);
    // Must stay between the two loads. If the calm record sets traceDuration to 8 and the
    // aggressive one omits it, the aggressive value is 8 and not the built-in 5.
    result._aggressiveCalculationSettings = result._baseCalculationSettings;
    {
        BotSettingsReader aggressive(reader.Record("aggressiveCalculationSettings"),
                                     reader.Where() + "/aggressiveCalculationSettings");
        LoadSettings(aggressive, result._aggressiveCalculationSettings);
    }
    return result;
}

}  // namespace brevok::Bots::V3
