// The one place that computes rewards scaled with the campaign: a currency's rate at a level (the
// player's current absolute level number unless one is given) times a factor the caller supplies,
// computed in float and truncated toward zero. For a currency-by-level reward the amount is the
// factor and the id the currency. Main thread.
#pragma once

#include <string>
#include <string_view>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class ILevelProvider;
class SoftRateProvider;

class SoftByLevelRewardCalculator {
public:
    static constexpr std::string_view SoftCurrencyId = "Soft";
    // The most one reward computed here may be: a product of a rate and a factor is taken in double
    // and clamped to 0 .. MaxReward (with a warning), so it always fits the int it is returned in.
    static constexpr int MaxReward = 1'000'000'000;

    using Inject = platform::di::Inject<SoftRateProvider&, ILevelProvider&>;
    SoftByLevelRewardCalculator(SoftRateProvider& softRateProvider, ILevelProvider& gameplayDataController)
        : _softRateProvider(softRateProvider), _gameplayDataController(gameplayDataController) {}
    SoftByLevelRewardCalculator(const SoftByLevelRewardCalculator&) = delete;
    SoftByLevelRewardCalculator& operator=(const SoftByLevelRewardCalculator&) = delete;

    [[nodiscard]] int GetRewardBy(std::string_view currencyId, int levelNumber) const;
    [[nodiscard]] int GetRewardBy(std::string_view currencyId) const;
    [[nodiscard]] int GetRewardWithFactor(std::string_view currencyId, float multiplier) const;
    [[nodiscard]] int GetRewardWithFactor(std::string_view currencyId, int levelNumber,
                                          float multiplier) const;
    [[nodiscard]] int GetRewardWithFactor(const project::Rewards::RewardEntityData& reward) const;
    [[nodiscard]] int GetRewardWithFactor(const project::Rewards::RewardEntityData& reward,
                                          int levelNumber) const;
    // The soft currency's rate at the current level times multiplier.
    [[nodiscard]] int GetSoftRewardWithFactor(float multiplier) const;
    // The soft currency's rate at levelNumber times multiplier: the soft reward by level.
    [[nodiscard]] int GetSoftRewardWithFactor(int levelNumber, float multiplier) const;

private:
    [[nodiscard]] int CurrentLevel() const;

    SoftRateProvider& _softRateProvider;
    ILevelProvider& _gameplayDataController;
};

}  // namespace brevok::Gameplays
