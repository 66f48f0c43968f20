/*
 * Every getter makes a fresh draw from the shared generator, so two calls for the same result can
 * differ. A caller that shows, grants and reports one reward must keep the value it got. Win and
 * lose differ only in the config they read.
 */
#include "pvp/matches/flow/PvpLevelRewardsController.h"

#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "pvp/matches/config/PvpRewardsMetaConfigs.h"
#include "pvp/matches/random/PvpRandom.h"

namespace brevok::Pvp {

float PvpLevelRewardsController::GetSoftFactorForWin() {
    return _random.NextFloat(_configs.RewardsForWin().SoftFactor);
}

float PvpLevelRewardsController::GetSoftFactorForLose() {
    return _random.NextFloat(_configs.RewardsForLose().SoftFactor);
}

// This draws its own factor; an earlier GetSoftFactorForWin call does not fix the one used here.
int PvpLevelRewardsController::GetSoftRewardForWin() {
    return _soft.GetRewardWithFactor(Gameplays::SoftByLevelRewardCalculator::SoftCurrencyId,
                                     GetSoftFactorForWin());
}

int PvpLevelRewardsController::GetSoftRewardForLose() {
    return _soft.GetRewardWithFactor(Gameplays::SoftByLevelRewardCalculator::SoftCurrencyId,
                                     GetSoftFactorForLose());
}

int PvpLevelRewardsController::GetScoreForWin() {
    return _random.NextInt(_configs.RewardsForWin().Scores);
}

int PvpLevelRewardsController::GetScoreForLose() {
    return _random.NextInt(_configs.RewardsForLose().Scores);
}

}  // namespace brevok::Pvp
