// The search settings of a V5 bot, read from its preset's version settings: reaction delays, the
// calm settings and, with aggression on, the aggressive ones it blends toward by strength. Every
// range is (minimum, maximum); integer ranges exclude their maximum when drawn.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "bots/commands/ECommandType.h"

namespace brevok::Bots {
class BaseBotPreset;
class BotSettingsReader;
}  // namespace brevok::Bots

namespace brevok::Bots::BotV5 {

// A plain value with open fields: Load and the factory's blending write them directly, while the
// getters serve readers. A default-built object is usable too; its Base is null and the factory
// then leaves the simulation data at its defaults.
class BotPresetV5 {
public:
    // Three ranges, each drawn on its own, so one search may get a high forces factor together
    // with a low spawn factor.
    struct BalanceFactors {
        glm::vec2 _forcesBalanceFactor{0.0f, 0.0f};
        glm::vec2 _buildingsBalanceFactor{0.0f, 0.0f};
        glm::vec2 _spawnBalanceFactor{0.0f, 0.0f};

        [[nodiscard]] glm::vec2 ForcesBalanceFactor() const { return _forcesBalanceFactor; }
        [[nodiscard]] glm::vec2 BuildingsBalanceFactor() const { return _buildingsBalanceFactor; }
        [[nodiscard]] glm::vec2 SpawnBalanceFactor() const { return _spawnBalanceFactor; }
    };

    // A multiplier range for one command type. The default of exactly 1 equals what
    // BotPresetV5Data returns for a type that has no entry.
    struct CommandFactor {
        ECommandType _commandType = ECommandType::None;
        glm::vec2 _factor{1.0f, 1.0f};

        [[nodiscard]] ECommandType CommandType() const { return _commandType; }
        [[nodiscard]] glm::vec2 Factor() const { return _factor; }
    };

    // One full set of search settings, used for both the calm and the aggressive side. A new field
    // needs a line in LoadSettings, in LerpSettings and in CreateData, or it stays at its default,
    // at the calm value or out of the search.
    struct CalculationSettings {
        int _maxBuildingsMove = 1;
        // Stays a range in the drawn data; the actual pause is drawn from it anew for each
        // decision delay.
        glm::vec2 _waitTimeBetweenDecisions{2.0f, 3.0f};
        // The bot gains by its own growth and by its rivals' losses.
        BalanceFactors _myBalanceFactor{{1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}};
        // These ranges feed MainEnemyBalanceFactors in the drawn data. The default penalties are
        // twice those for enemy bots.
        BalanceFactors _playerBalanceFactor{{-1.0f, -1.0f}, {-1.0f, -1.0f}, {-0.5f, -0.5f}};
        BalanceFactors _enemyBotBalanceFactor{{-0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.25f, -0.25f}};
        BalanceFactors _neutralBalanceFactor{{-0.1f, -0.1f}, {-0.25f, -0.25f}, {0.0f, 0.0f}};
        // Equal ends, as here, leave just one value to draw; the draw still takes place.
        glm::vec2 _traceDuration{5.0f, 5.0f};
        glm::vec2 _stepDuration{0.5f, 0.5f};
        // A single number, blended but never drawn.
        float _captureExtrapolationDuration = 2.0f;
        // With the maximum excluded, (0, 1) always gives 0; (0, 3) would give 0, 1 or 2.
        glm::ivec2 _commandInDecisionOrder{0, 1};
        // Yields exactly 10 by default, since 11 is excluded. Load lifts a negative minimum to 0.
        glm::ivec2 _maxCommandsCombinations{10, 11};
        glm::vec2 _commandExecuteTimeFactors{0.1f, 0.1f};
        // Order matters twice: calm and aggressive entries are blended by position, and on lookup
        // the first entry of a type wins.
        std::vector<CommandFactor> _commandFactors;

        [[nodiscard]] int MaxBuildingsMove() const { return _maxBuildingsMove; }
        [[nodiscard]] glm::vec2 WaitTimeBetweenDecisions() const { return _waitTimeBetweenDecisions; }
        [[nodiscard]] const BalanceFactors& MyBalanceFactors() const { return _myBalanceFactor; }
        [[nodiscard]] const BalanceFactors& PlayerBalanceFactors() const { return _playerBalanceFactor; }
        [[nodiscard]] const BalanceFactors& EnemyBotBalanceFactors() const { return _enemyBotBalanceFactor; }
        [[nodiscard]] const BalanceFactors& NeutralBalanceFactors() const { return _neutralBalanceFactor; }
        [[nodiscard]] glm::vec2 TraceDuration() const { return _traceDuration; }
        [[nodiscard]] glm::vec2 StepDuration() const { return _stepDuration; }
        [[nodiscard]] float CaptureExtrapolationDuration() const { return _captureExtrapolationDuration; }
        [[nodiscard]] glm::ivec2 CommandInDecisionOrder() const { return _commandInDecisionOrder; }
        [[nodiscard]] glm::ivec2 MaxCommandsCombinations() const { return _maxCommandsCombinations; }
        [[nodiscard]] glm::vec2 CommandExecuteTimeFactors() const { return _commandExecuteTimeFactors; }
        [[nodiscard]] const std::vector<CommandFactor>& CommandFactors() const { return _commandFactors; }
    };

    // The wait between another owner's send and the side search it sets off; a newer send may
    // restart it.
    glm::vec2 _delayBeforeReactToPlayersMovements{0.0f, 0.0f};
    // The wait between the end of a side search and the moment its result is weighed and perhaps
    // raised.
    glm::vec2 _delayToReactToPlayersMovements{0.0f, 0.0f};
    // The least time from the end of one side search to a send that may start the next, drawn
    // afresh for each send tested. Regular decisions don't look at it.
    glm::vec2 _delayBetweenCommands{0.0f, 0.0f};
    CalculationSettings _baseCalculationSettings;
    // When false, the calm settings are used as they are and the strength has no effect, though
    // the aggressive settings are still loaded.
    bool _isAggressionEnabled = false;
    // Turns the strength in percent into the blend factor, through CalculateAggressionLerpFactor.
    glm::vec2 _aggressionDiffPercentRange{0.0f, 100.0f};
    CalculationSettings _aggressiveCalculationSettings;
    // The shared part of the preset: partial moves, simulation, first decision.
    const BaseBotPreset* Base = nullptr;

    [[nodiscard]] glm::vec2 DelayBeforeReactToPlayersMovements() const {
        return _delayBeforeReactToPlayersMovements;
    }
    [[nodiscard]] glm::vec2 DelayToReactToPlayersMovements() const { return _delayToReactToPlayersMovements; }
    [[nodiscard]] glm::vec2 DelayBetweenCommands() const { return _delayBetweenCommands; }
    [[nodiscard]] const CalculationSettings& BaseCalculationSettings() const {
        return _baseCalculationSettings;
    }
    [[nodiscard]] bool IsAggressionEnabled() const { return _isAggressionEnabled; }
    [[nodiscard]] glm::vec2 AggressionDiffPercentRange() const { return _aggressionDiffPercentRange; }
    [[nodiscard]] const CalculationSettings& AggressiveCalculationSettings() const {
        return _aggressiveCalculationSettings;
    }

    // The settings of preset (its version settings; missing values keep the defaults above, the
    // aggressive settings default to the calm ones).
    [[nodiscard]] static BotPresetV5 Load(const BaseBotPreset& preset);

private:
    static void LoadSettings(BotSettingsReader& reader, CalculationSettings& settings);
};

}  // namespace brevok::Bots::BotV5
