#include "battle/meta/SoftByLevelRewardCalculator.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

#include "battle/meta/SoftRateProvider.h"
#include "battle/progress/ILevelProvider.h"

namespace brevok::Gameplays {
namespace {

// The float product truncated toward zero, as rewards were tuned with; it is taken in double first (a
// product of two floats is exact there) so that its range is checked before any narrowing.
int Scaled(int rate, float factor) {
    const double product = static_cast<double>(static_cast<float>(rate)) * static_cast<double>(factor);
    if (product >= 0.0 && product <= SoftByLevelRewardCalculator::MaxReward) {
        return static_cast<int>(static_cast<float>(product));
    }
    const int clamped = product > 0.0 ? SoftByLevelRewardCalculator::MaxReward : 0;
    platform::Log::Warning("SoftByLevelRewardCalculator", "GetRewardWithFactor",
                           fmt::format("rate {} times factor {} is outside 0 .. {}; {} is granted", rate,
                                       factor, SoftByLevelRewardCalculator::MaxReward, clamped));
    return clamped;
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
