// The search settings of a V3 bot, read from its preset's version settings: the calm settings and,
// with aggression on, the aggressive ones it blends toward by strength (the blend draws nothing).
#pragma once

#include <glm/vec2.hpp>

#include "bots/state/SimulationBotPresetData.h"

namespace brevok::Bots {
class BaseBotPreset;
class BotSettingsReader;
}  // namespace brevok::Bots

namespace brevok::Bots::V3 {

// A default-made preset is usable too: aggression is off, both settings sets hold the built-in
// values and Base is null.
class BotPresetV3 {
public:
    // One complete set of search settings. The calm set, the aggressive set and the blend of the
    // two all have this type, so a new field also needs a line in LoadSettings, LerpSettings and
    // CreateData to be read, blended and passed on.
    struct CalculationSettings {
        int _maxBuildingsMove = 1;
        glm::vec2 _waitTimeBetweenDecisions{2.0f, 3.0f};
        float _traceDuration = 5.0f;
        float _stepDuration = 0.5f;
        float _forcesBalanceFactor = 1.0f;
        float _buildingsBalanceFactor = 1.0f;
        float _spawnBalanceFactor = 0.0f;
        glm::ivec2 _commandInDecisionOrder{0, 1};
        float _targetReachedTimeBoost = 0.5f;
        int _alivePlayerBuildingsLimit = 0;

        [[nodiscard]] int MaxBuildingsMove() const { return _maxBuildingsMove; }
        [[nodiscard]] glm::vec2 WaitTimeBetweenDecisions() const { return _waitTimeBetweenDecisions; }
        [[nodiscard]] float TraceDuration() const { return _traceDuration; }
        [[nodiscard]] float StepDuration() const { return _stepDuration; }
        [[nodiscard]] float ForcesBalanceFactor() const { return _forcesBalanceFactor; }
        [[nodiscard]] float BuildingsBalanceFactor() const { return _buildingsBalanceFactor; }
        [[nodiscard]] float SpawnBalanceFactor() const { return _spawnBalanceFactor; }
        [[nodiscard]] glm::ivec2 CommandInDecisionOrder() const { return _commandInDecisionOrder; }
        [[nodiscard]] float TargetReachedTimeBoost() const { return _targetReachedTimeBoost; }
        [[nodiscard]] int AlivePlayerBuildingsLimit() const { return _alivePlayerBuildingsLimit; }
    };

    CalculationSettings _baseCalculationSettings;
    bool _isAggressionEnabled = false;
    // The strength differences between which the blend moves from calm to aggressive; it has no
    // effect while aggression is off.
    glm::vec2 _aggressionDiffPercentRange{0.0f, 100.0f};
    CalculationSettings _aggressiveCalculationSettings;
    // Not owned. It may be null for a preset that did not come from Load, and CreateData then
    // leaves the simulation data at its defaults.
    const BaseBotPreset* Base = nullptr;

    [[nodiscard]] const CalculationSettings& BaseCalculationSettings() const {
        return _baseCalculationSettings;
    }
    [[nodiscard]] bool IsAggressionEnabled() const { return _isAggressionEnabled; }
    [[nodiscard]] glm::vec2 AggressionDiffPercentRange() const { return _aggressionDiffPercentRange; }
    [[nodiscard]] const CalculationSettings& AggressiveCalculationSettings() const {
        return _aggressiveCalculationSettings;
    }

    // Missing values keep the defaults above; the aggressive settings default to the calm ones.
    [[nodiscard]] static BotPresetV3 Load(const BaseBotPreset& preset);

private:
    // Overwrites settings in place and is called twice by Load, once for each set.
    static void LoadSettings(BotSettingsReader& reader, CalculationSettings& settings);
};

// The flat result of CreateData, with calm and aggressive already merged into single values. It
// has no pointer back to the BotPresetV3 it was made from, so a later change to that preset does
// not show here until the data is made again.
struct BotPresetV3Data {
    int MaxBuildingsMove = 1;
    int AlivePlayerBuildingsLimit = 0;
    glm::ivec2 CommandInDecisionOrder{0, 1};
    glm::vec2 WaitTimeBetweenDecisions{2.0f, 3.0f};
    float TraceDuration = 5.0f;
    float StepDuration = 0.5f;
    float ForcesBalanceFactor = 1.0f;
    float BuildingsBalanceFactor = 1.0f;
    float SpawnBalanceFactor = 0.0f;
    // Starts at 0 here but at 0.5 in CalculationSettings; data made by CreateData carries the
    // value from the settings.
    float TargetReachedTimeBoost = 0.0f;
    bool IsPartialMoveEnabled = false;
    // Filled from the base preset and not from the calculation settings, so strength does not
    // blend it.
    SimulationBotPresetData SimulationPreset;
};

}  // namespace brevok::Bots::V3
