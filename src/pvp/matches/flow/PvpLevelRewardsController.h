// What a PvP result pays, drawn from the shared PvpRandom: the soft factor (a float in the result's
// SoftFactor range) times the campaign's soft reward of the current level, and the score (an int in
// the result's Scores range, the upper bound excluded). The opponents' simulated games draw their
// score changes here too. Main thread only.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class SoftByLevelRewardCalculator;
}

namespace brevok::Pvp {

class PvpRandom;
class PvpRewardsMetaConfigs;

class PvpLevelRewardsController final {
public:
    using Inject = platform::di::Inject<const PvpRewardsMetaConfigs&, PvpRandom&,
                                        const Gameplays::SoftByLevelRewardCalculator&>;
    PvpLevelRewardsController(const PvpRewardsMetaConfigs& configs, PvpRandom& random,
                              const Gameplays::SoftByLevelRewardCalculator& soft)
        : _configs(configs), _random(random), _soft(soft) {}
    PvpLevelRewardsController(const PvpLevelRewardsController&) = delete;
    PvpLevelRewardsController& operator=(const PvpLevelRewardsController&) = delete;

    [[nodiscard]] float GetSoftFactorForWin();
    [[nodiscard]] float GetSoftFactorForLose();
    [[nodiscard]] int GetSoftRewardForWin();
    [[nodiscard]] int GetSoftRewardForLose();
    [[nodiscard]] int GetScoreForWin();
    [[nodiscard]] int GetScoreForLose();

private:
    const PvpRewardsMetaConfigs& _configs;
    PvpRandom& _random;
    const Gameplays::SoftByLevelRewardCalculator& _soft;
};

}  // namespace brevok::Pvp
