/*
 * Turns a preset's JSON version settings into a BotPresetV5. Load reads the reaction delays, then
 * the calm settings over the built-in defaults, then the aggressive settings over a copy of the
 * finished calm ones, using LoadSettings for both. Each nested reader carries its path, so a
 * warning names the exact spot in the preset. Bad values are corrected or skipped with a warning
 * and loading goes on.
 */
#include "bots/logic/v5/BotPresetV5.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bots/commands/BotCommandsGenerator.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/logic/BotSettingsReader.h"
#include "platform/core/Log.h"

namespace brevok::Bots::BotV5 {

namespace {

// Reads one group of three ranges from the record under key. The key is added to the parent's path
// so that messages point at the nested record.
void LoadFactors(BotSettingsReader& parent, const char* key, BotPresetV5::BalanceFactors& factors) {
    BotSettingsReader reader(parent.Record(key), parent.Where() + "/" + key);
    reader.Range("forcesBalanceFactor", factors._forcesBalanceFactor);
    reader.Range("buildingsBalanceFactor", factors._buildingsBalanceFactor);
    reader.Range("spawnBalanceFactor", factors._spawnBalanceFactor);
}

}  // namespace

// Writes over what settings already holds, so the caller decides the fallback by what it puts
// there first: the defaults for the calm pass, the calm values for the aggressive one.
void BotPresetV5::LoadSettings(BotSettingsReader& reader, CalculationSettings& settings) {
    reader.IntAtMost("maxBuildingsMove", settings._maxBuildingsMove,
                     BotCommandsGenerator::MAX_BUILDINGS_MOVE);
    reader.Range("waitTimeBetweenDecisions", settings._waitTimeBetweenDecisions);
    LoadFactors(reader, "myBalanceFactor", settings._myBalanceFactor);
    LoadFactors(reader, "playerBalanceFactor", settings._playerBalanceFactor);
    LoadFactors(reader, "enemyBotBalanceFactor", settings._enemyBotBalanceFactor);
    LoadFactors(reader, "neutralBalanceFactor", settings._neutralBalanceFactor);
    reader.Range("traceDuration", settings._traceDuration);
    reader.Range("stepDuration", settings._stepDuration);
    reader.Float("captureExtrapolationDuration", settings._captureExtrapolationDuration);
    reader.IntRange("commandInDecisionOrder", settings._commandInDecisionOrder);
    reader.IntRange("maxCommandsCombinations", settings._maxCommandsCombinations);
    // Only a negative minimum triggers the repair. The maximum is then raised to at least 1,
    // because it is excluded when drawn and the range must still hold 0: (-5, -2) becomes (0, 1),
    // while (-5, 8) becomes (0, 8).
    if (settings._maxCommandsCombinations.x < 0) {
        platform::Log::Warning("BotPresetV5", "Load",
                               reader.Where() + "/maxCommandsCombinations: below 0; 0 used");
        settings._maxCommandsCombinations.x = 0;
        settings._maxCommandsCombinations.y = std::max(settings._maxCommandsCombinations.y, 1);
    }
    reader.Range("commandExecuteTimeFactors", settings._commandExecuteTimeFactors);
    if (const nlohmann::json* factors = reader.Array("commandFactors")) {
        // A given array replaces the whole list and is never merged with it. Without one, the
        // aggressive pass keeps the entries copied from the calm settings.
        settings._commandFactors.clear();
        for (std::size_t i = 0; i < factors->size(); ++i) {
            BotSettingsReader entry(&(*factors)[i], reader.Where() + "/commandFactors/" + std::to_string(i));
            CommandFactor factor;
            std::string type;
            entry.String("commandType", type);
            if (!BotSettingsReader::TryParseCommandType(type, factor._commandType)) {
                platform::Log::Warning(
                    "BotPresetV5", "Load",
                    entry.Where() + "/commandType: unknown command type '" + type + "'; skipped");
                // A skipped entry leaves no gap: the entries after it move up one place, and place
                // is what pairs calm and aggressive factors later.
                continue;
            }
            entry.Range("factor", factor._factor);
            settings._commandFactors.push_back(factor);
        }
    }
}

BotPresetV5 BotPresetV5::Load(const BaseBotPreset& preset) {
    BotPresetV5 result;
    // Only the address is kept, so preset must outlive the result and its copies.
    result.Base = &preset;
    BotSettingsReader reader(preset.VersionSettings.get(), "presets/" + preset.Id + "/settings");
    reader.Range("delayBeforeReactToPlayersMovements", result._delayBeforeReactToPlayersMovements);
    reader.Range("delayToReactToPlayersMovements", result._delayToReactToPlayersMovements);
    reader.Range("delayBetweenCommands", result._delayBetweenCommands);
    {
        BotSettingsReader base(reader.Record("baseCalculationSettings"),
                               reader.Where() + "/baseCalculationSettings");
        LoadSettings(base, result._baseCalculationSettings);
    }
    reader.Bool("isAggressionEnabled", result._isAggressionEnabled);
    reader.Range("aggressionDiffPercentRange", result._aggressionDiffPercentRange);
    // Has to stand between the two LoadSettings calls. Earlier, the copy would miss the calm
    // values from the preset; later, it would wipe out the aggressive ones.
    result._aggressiveCalculationSettings = result._baseCalculationSettings;
    {
        BotSettingsReader aggressive(reader.Record("aggressiveCalculationSettings"),
                                     reader.Where() + "/aggressiveCalculationSettings");
        LoadSettings(aggressive, result._aggressiveCalculationSettings);
    }
    // Factors are blended by position: an aggressive list shorter than the calm one gets the calm
    // entries it lacks.
    auto& calm = result._baseCalculationSettings._commandFactors;
    auto& hot = result._aggressiveCalculationSettings._commandFactors;
    if (hot.size() < calm.size()) {
        platform::Log::Warning("BotPresetV5", "Load",
                               reader.Where() +
                                   ": the aggressive commandFactors are fewer than the calm ones; "
                                   "the calm ones fill the rest");
        // With four calm entries and two aggressive ones, calm entries 2 and 3 (counting from 0)
        // are appended. Those pairs are then equal, so blending leaves them at the calm factor.
        // Surplus aggressive entries are kept here, but the blend goes no further than the calm
        // list.
        hot.insert(hot.end(), calm.begin() + static_cast<std::ptrdiff_t>(hot.size()), calm.end());
    }
    return result;
}

}  // namespace brevok::Bots::BotV5
