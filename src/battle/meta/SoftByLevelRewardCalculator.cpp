#include "battle/meta/SoftByLevelRewardCalculator.h"

#include "battle/meta/SoftRateProvider.h"
#include "battle/progress/ILevelProvider.h"

namespace brevok::Gameplays {
namespace {

int Scaled(int rate, float factor) {
    return static_cast<int>(static_cast<float>(rate) * factor);
}

}  // namespace

int SoftByLevelRewardCalculator::CurrentLevel() const {
    return _gameplayDataController.AbsoluteLevelNum();
}

int SoftByLevelRewardCalculator::GetRewardBy(std::string_view currencyId, int levelNumber) const {
    return _softRateProvider.GetRate(currencyId, levelNumber);
}

int SoftByLevelRewardCalculator::GetRewardBy(std::string_view currencyId) const {
    return GetRewardBy(currencyId, CurrentLevel());
}

int SoftByLevelRewardCalculator::GetRewardWithFactor(std::string_view currencyId, float multiplier) const {
    return GetRewardWithFactor(currencyId, CurrentLevel(), multiplier);
}

int SoftByLevelRewardCalculator::GetRewardWithFactor(std::string_view currencyId, int levelNumber,
                                                     float multiplier) const {
    return Scaled(GetRewardBy(currencyId, levelNumber), multiplier);
}

int SoftByLevelRewardCalculator::GetRewardWithFactor(const project::Rewards::RewardEntityData& reward) const {
    return GetRewardWithFactor(reward, CurrentLevel());
}

int SoftByLevelRewardCalculator::GetRewardWithFactor(const project::Rewards::RewardEntityData& reward,
                                                     int levelNumber) const {
    return Scaled(GetRewardBy(reward.RewardId, levelNumber), static_cast<float>(reward.RewardAmount));
}

int SoftByLevelRewardCalculator::GetSoftRewardWithFactor(float multiplier) const {
    return GetSoftRewardWithFactor(CurrentLevel(), multiplier);
}

int SoftByLevelRewardCalculator::GetSoftRewardWithFactor(int levelNumber, float multiplier) const {
    return GetRewardWithFactor(SoftCurrencyId, levelNumber, multiplier);
}

}  // namespace brevok::Gameplays
