/*
 * Reads the calm and the aggressive V4 search settings from a preset's version settings. As a copy
 * of the calm set is the base for the aggressive one, a record needs to name just what differs.
 * The lists of fighter advantages get extra care: LoadSettings guarantees a minimum length, and
 * Load then makes the aggressive list at least as long as the calm one.
 */
#include "bots/logic/v4/BotPresetV4.h"

#include <nlohmann/json.hpp>

#include "bots/commands/BotCommandsGenerator.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/logic/BotSettingsReader.h"
#include "platform/core/Log.h"

namespace brevok::Bots::V4 {

namespace {

// The owner Second draws among the first two entries, the others among all.
constexpr std::size_t MIN_ADVANTAGES = 2;

}  // namespace

// Called once for each set, with the fallback values already in settings.
void BotPresetV4::LoadSettings(BotSettingsReader& reader, CalculationSettings& settings) {
    reader.IntAtMost("maxBuildingsMove", settings._maxBuildingsMove,
                     BotCommandsGenerator::MAX_BUILDINGS_MOVE);
    reader.Range("waitTimeBetweenDecisions", settings._waitTimeBetweenDecisions);
    reader.Float("forcesBalanceFactor", settings._forcesBalanceFactor);
    reader.Float("buildingsBalanceFactor", settings._buildingsBalanceFactor);
    reader.Bool("useCapturedBuildingsLimit", settings._useCapturedBuildingsLimit);
    reader.Int("alivePlayerBuildingsLimit", settings._alivePlayerBuildingsLimit);
    reader.Int("aliveBuildingsLimit", settings._aliveBuildingsLimit);
    reader.Float("traceDuration", settings._traceDuration);
    reader.Float("captureExtrapolationDuration", settings._captureExtrapolationDuration);
    reader.Float("goalReachPenaltyPercent", settings._goalReachPenaltyPercent);
    // An array that is present replaces the inherited list as a whole and is not merged by
    // position; with no array the list stays as it was.
    if (const nlohmann::json* advantages = reader.Array("fightersAdvantagePercents")) {
        settings._fightersAdvantagePercents.clear();
        for (const nlohmann::json& value : *advantages) {
            // A skipped entry leaves no gap: 0.1, a string and 0.3 become the two entries 0.1 and
            // 0.3, so later values move down one place.
            if (value.is_number()) {
                settings._fightersAdvantagePercents.push_back(value.get<float>());
            } else {
                platform::Log::Warning(
                    "BotPresetV4", "Load",
                    reader.Where() + "/fightersAdvantagePercents: a number expected; skipped");
            }
        }
    }
    auto& advantages = settings._fightersAdvantagePercents;
    // Also repairs a list left empty or with one entry: 0.2 alone becomes 0.2, 0.2, and an empty
    // list becomes 0, 0.
    if (advantages.size() < MIN_ADVANTAGES) {
        const float fill = advantages.empty() ? 0.0f : advantages.back();
        advantages.resize(MIN_ADVANTAGES, fill);
    }
}

BotPresetV4 BotPresetV4::Load(const BaseBotPreset& preset) {
    BotPresetV4 result;
    // Borrowed, not copied: the preset has to live as long as the result refers to it.
    result.Base = &preset;
    BotSettingsReader reader(preset.VersionSettings.get(), "presets/" + preset.Id + "/settings");
    {
        BotSettingsReader base(reader.Record("baseCalculationSettings"),
                               reader.Where() + "/baseCalculationSettings");
        LoadSettings(base, result._baseCalculationSettings);
    }
    reader.Bool("isAggressionEnabled", result._isAggressionEnabled);
    reader.Range("aggressionDiffPercentRange", result._aggressionDiffPercentRange);
    // Has to follow the calm load and precede the aggressive one, or omitted values would fall
    // back to the built-in defaults instead of the calm settings.
    result._aggressiveCalculationSettings = result._baseCalculationSettings;
    {
        BotSettingsReader aggressive(reader.Record("aggressiveCalculationSettings"),
                                     reader.Where() + "/aggressiveCalculationSettings");
        LoadSettings(aggressive, result._aggressiveCalculationSettings);
    }
    auto& calm = result._baseCalculationSettings._fightersAdvantagePercents;
    auto& hot = result._aggressiveCalculationSettings._fightersAdvantagePercents;
    // Makes sure each calm entry has an aggressive partner at the same index: calm 0.1, 0.2, 0.3
    // with aggressive 0.5, 0.6 gives 0.5, 0.6, 0.6. back() is valid because LoadSettings leaves at
    // least two entries. A longer aggressive list is not cut.
    if (hot.size() < calm.size()) {
        hot.resize(calm.size(), hot.back());
    }
    return result;
}

}  // namespace brevok::Bots::V4
