#include "battle/meta/SoftByLevelRewardCalculator.h"

#include <fmt/format.h>

#include "battle/meta/SoftRateProvider.h"
#include "battle/progress/ILevelProvider.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {
namespace {

// rate x factor in single precision, truncated toward zero. A product that is not a number or does
// not fit an int pays nothing, logged: casting it is undefined, and holding it at the int's end
// would pay billions for one bad sheet value.
int Scaled(int rate, float factor) {
    const float product = static_cast<float>(rate) * factor;
    // 2^31 is exact as a float; the int range is [-2^31, 2^31).
    constexpr float limit = 2147483648.0f;
    if (product >= -limit && product < limit) {
        return static_cast<int>(product);
    }
    platform::Log::Warning("SoftByLevelRewardCalculator", "GetRewardWithFactor",
                           fmt::format("rate {} x factor {} = {} is out of range; 0 used", rate, factor, product));
    return 0;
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
