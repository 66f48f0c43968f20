// The search settings of a V4 bot, read from its preset's version settings: the calm settings and,
// with aggression on, the aggressive ones it blends toward by strength. The simulation step is
// always STEP_DURATION.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "bots/state/SimulationBotPresetData.h"

namespace brevok::Bots {
class BaseBotPreset;
class BotSettingsReader;
}  // namespace brevok::Bots

namespace brevok::Bots::V4 {

class BotPresetV4 {
public:
    static constexpr float STEP_DURATION = 0.5f;

    struct CalculationSettings {
        int _maxBuildingsMove = 1;
        glm::vec2 _waitTimeBetweenDecisions{2.0f, 3.0f};
        float _forcesBalanceFactor = 1.0f;
        float _buildingsBalanceFactor = 1.0f;
        bool _useCapturedBuildingsLimit = false;
        int _alivePlayerBuildingsLimit = 0;
        int _aliveBuildingsLimit = 0;
        float _traceDuration = 5.0f;
        float _captureExtrapolationDuration = 2.0f;
        float _goalReachPenaltyPercent = 5.0f;
        std::vector<float> _fightersAdvantagePercents{0.1f, 0.2f};

        [[nodiscard]] int MaxBuildingsMove() const { return _maxBuildingsMove; }
        [[nodiscard]] glm::vec2 WaitTimeBetweenDecisions() const { return _waitTimeBetweenDecisions; }
        [[nodiscard]] float ForcesBalanceFactor() const { return _forcesBalanceFactor; }
        [[nodiscard]] float BuildingsBalanceFactor() const { return _buildingsBalanceFactor; }
        [[nodiscard]] bool UseCapturedBuildingsLimit() const { return _useCapturedBuildingsLimit; }
        [[nodiscard]] int AlivePlayerBuildingsLimit() const { return _alivePlayerBuildingsLimit; }
        [[nodiscard]] int AliveBuildingsLimit() const { return _aliveBuildingsLimit; }
        [[nodiscard]] float TraceDuration() const { return _traceDuration; }
        [[nodiscard]] float CaptureExtrapolationDuration() const { return _captureExtrapolationDuration; }
        [[nodiscard]] float GoalReachPenaltyPercent() const { return _goalReachPenaltyPercent; }
        [[nodiscard]] const std::vector<float>& FightersAdvantagePercents() const {
            return _fightersAdvantagePercents;
        }
    };

    CalculationSettings _baseCalculationSettings;
    bool _isAggressionEnabled = false;
    glm::vec2 _aggressionDiffPercentRange{0.0f, 100.0f};
    CalculationSettings _aggressiveCalculationSettings;
    const BaseBotPreset* Base = nullptr;

    [[nodiscard]] const CalculationSettings& BaseCalculationSettings() const {
        return _baseCalculationSettings;
    }
    [[nodiscard]] bool IsAggressionEnabled() const { return _isAggressionEnabled; }
    [[nodiscard]] glm::vec2 AggressionDiffPercentRange() const { return _aggressionDiffPercentRange; }
    [[nodiscard]] const CalculationSettings& AggressiveCalculationSettings() const {
        return _aggressiveCalculationSettings;
    }
    [[nodiscard]] float StepDuration() const { return STEP_DURATION; }

    // The settings of preset; missing values keep the defaults above, the aggressive settings
    // default to the calm ones. An advantage list too short for the owners that draw from it is
    // filled up with its last entry (0 when empty).
    [[nodiscard]] static BotPresetV4 Load(const BaseBotPreset& preset);

private:
    static void LoadSettings(BotSettingsReader& reader, CalculationSettings& settings);
};

// One drawn set of V4 settings.
struct BotPresetV4Data {
    int MaxBuildingsMove = 1;
    int AlivePlayerBuildingsLimit = 0;
    int AliveBuildingsLimit = 0;
    glm::vec2 WaitTimeBetweenDecisions{2.0f, 3.0f};
    float TraceDuration = 5.0f;
    float StepDuration = BotPresetV4::STEP_DURATION;
    float ForcesBalanceFactor = 1.0f;
    float BuildingsBalanceFactor = 1.0f;
    float CaptureExtrapolationDuration = 0.0f;
    float GoalReachPenaltyPercent = 0.0f;
    float FightersAdvantagePercent = 0.0f;
    bool UseCapturedBuildingsLimit = false;
    bool IsPartialMoveEnabled = false;
    SimulationBotPresetData SimulationPreset;
};

}  // namespace brevok::Bots::V4
