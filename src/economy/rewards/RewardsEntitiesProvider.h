// Validates rewards (typed objects, sheet-made objects or plain triples) into reward records: a
// currency or skin must exist; a CURRENCY_BY_LEVEL reward becomes a CURRENCY record of the rate at
// the level times the factor. An amount (or factor) below 0 is refused with a warning, so it is
// never shown or granted. Failures are false with the all-zero record.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "battle/progress/ILevelProvider.h"
#include "battle/rewards/RewardsCollectionData.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardEntityDataFactory.h"

namespace project::Rewards {

class RewardsEntitiesProvider final {
public:
    using Inject = platform::di::Inject<ILevelRewardCalculator&, brevok::Gameplays::ILevelProvider&,
                                        RewardEntityDataFactory&, ISkinRewardsReceiver&,
                                        Quenby::Currencies::CurrencyManager&>;
    RewardsEntitiesProvider(ILevelRewardCalculator& rates, brevok::Gameplays::ILevelProvider& level,
                            RewardEntityDataFactory& factory, ISkinRewardsReceiver& skins,
                            Quenby::Currencies::CurrencyManager& currencies)
        : _rates(rates), _level(level), _factory(factory), _skins(skins), _currencies(currencies) {}

    bool TryParseCurrencyReward(std::string_view currencyId, int amount, RewardEntityData& reward);
    bool TryParseCurrencyByLevelReward(std::string_view currencyId, int factor, RewardEntityData& reward);
    bool TryParseCurrencyByLevelReward(std::string_view currencyId, int factor, int levelNumber,
                                       RewardEntityData& reward);
    bool TryParseNoAdsReward(std::string_view itemId, int amount, RewardEntityData& reward);
    bool TryParseSkinReward(std::string_view skinId, RewardEntityData& reward);
    bool TryParseSkinFragmentsReward(std::string_view skinId, int amount, RewardEntityData& reward);
    bool TryParseSkinsBoosterReward(std::string_view boosterId, int amount, RewardEntityData& reward);
    bool TryParseConsumableReward(std::string_view id, int amount, RewardEntityData& reward);
    bool TryParseStickerPackReward(std::string_view packId, int amount, RewardEntityData& reward);

    // By type; an unsupported type is logged at info level and fails.
    bool TryParseReward(ERewardType type, std::string_view id, int amount, RewardEntityData& reward);
    // By the object's class; a CURRENCY_BY_LEVEL object at the current level, or at levelNumber.
    bool TryParseReward(const BaseRewardData& data, RewardEntityData& reward);
    bool TryParseReward(const BaseRewardData& data, int levelNumber, RewardEntityData& reward);

    // Every reward that parses, in order; the others are skipped with a warning.
    [[nodiscard]] std::vector<RewardEntityData> ParseRewards(const RewardDataList& rewards);
    [[nodiscard]] std::vector<RewardEntityData> ParseRewards(const RewardDataList& rewards, int levelNumber);

private:
    // True, with a warning, for a negative amount.
    static bool IsAmountRefused(ERewardType type, std::string_view id, int amount);
    bool HasCurrency(std::string_view id) { return _currencies.GetCurrency(id) != nullptr; }
    bool Fail(RewardEntityData& reward) {
        reward = {};
        return false;
    }

    ILevelRewardCalculator& _rates;
    brevok::Gameplays::ILevelProvider& _level;
    RewardEntityDataFactory& _factory;
    ISkinRewardsReceiver& _skins;
    Quenby::Currencies::CurrencyManager& _currencies;
};

}  // namespace project::Rewards
