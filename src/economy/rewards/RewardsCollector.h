// The one place where rewards become the player's: each record goes, by type, to the service that
// owns that kind (currencies earned silently, skins, fragments, boosters, consumable bonus units,
// sticker packs), with its analytics, then the skin-card summary of the whole list.
//
// A grant is whole: the list is checked first (an unsupported type, or a booster amount of 0 or
// below, fails the whole grant with an error and grants nothing), and every change it makes is
// committed to the settings store by one Save after the last record, so a crash leaves all of a
// grant or none of it. Changes a caller set in the store just before the grant are committed with
// it. A record whose currency or skin does not exist, or whose amount is negative, is logged and
// skipped, and never reported as granted; the others are granted. Main thread only.
#pragma once

#include <span>
#include <string_view>

#include "abilities/bonuses/BonusAmountService.h"
#include "battle/progress/ILevelProvider.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardsAnalytics.h"

namespace Dravik::Analytics {
class CollectorAnalytics;
}

namespace project::Rewards {

class RewardsCollector final {
public:
    using Inject =
        platform::di::Inject<Quenby::Currencies::CurrencyManager&, IBoosterInventory&,
                             ILevelRewardCalculator&, brevok::Gameplays::ILevelProvider&,
                             ISkinRewardsReceiver&, RewardsAnalytics&, brevok::Bonuses::BonusAmountService&,
                             IStickerPackQueue&, Quenby::Currencies::CurrenciesAnalyticsBridge&,
                             Dravik::Analytics::CollectorAnalytics&, platform::ISettingsStore&>;
    RewardsCollector(Quenby::Currencies::CurrencyManager& currencies, IBoosterInventory& boosters,
                     ILevelRewardCalculator& rates, brevok::Gameplays::ILevelProvider& level,
                     ISkinRewardsReceiver& skins, RewardsAnalytics& analytics,
                     brevok::Bonuses::BonusAmountService& bonuses, IStickerPackQueue& stickers,
                     Quenby::Currencies::CurrenciesAnalyticsBridge& currenciesAnalytics,
                     Dravik::Analytics::CollectorAnalytics& collectorAnalytics,
                     platform::ISettingsStore& store)
        : _currencies(currencies),
          _boosters(boosters),
          _rates(rates),
          _level(level),
          _skins(skins),
          _analytics(analytics),
          _bonuses(bonuses),
          _stickers(stickers),
          _currenciesAnalytics(currenciesAnalytics),
          _collectorAnalytics(collectorAnalytics),
          _store(store) {}
    RewardsCollector(const RewardsCollector&) = delete;
    RewardsCollector& operator=(const RewardsCollector&) = delete;

    // Grants every record in order and commits them in one transaction; false (nothing granted)
    // when the list holds an unsupported record. An empty list grants and sends nothing.
    bool CollectRewards(std::span<const RewardEntityData> rewards, std::string_view resourceType,
                        std::string_view resourceId, int resourceAmount, std::string_view placement);
    // The same for one record; false as well when its amount is refused.
    bool CollectReward(const RewardEntityData& reward, std::string_view resourceType,
                       std::string_view resourceId, int resourceAmount, std::string_view placement);

    // True when the record can be granted; false with the reason in error otherwise.
    [[nodiscard]] static bool IsGrantable(const RewardEntityData& reward, std::string& error);

private:
    bool Validate(std::span<const RewardEntityData> rewards) const;
    // False when the record's amount is refused (logged); nothing of it is granted then.
    bool Grant(const RewardEntityData& reward, std::string_view resourceType, std::string_view resourceId,
               int resourceAmount, std::string_view placement);
    void CollectCurrency(std::string_view id, int amount, std::string_view missingText,
                         std::string_view resourceType, std::string_view resourceId,
                         std::string_view placement);

    Quenby::Currencies::CurrencyManager& _currencies;
    IBoosterInventory& _boosters;
    ILevelRewardCalculator& _rates;
    brevok::Gameplays::ILevelProvider& _level;
    ISkinRewardsReceiver& _skins;
    RewardsAnalytics& _analytics;
    brevok::Bonuses::BonusAmountService& _bonuses;
    IStickerPackQueue& _stickers;
    Quenby::Currencies::CurrenciesAnalyticsBridge& _currenciesAnalytics;
    Dravik::Analytics::CollectorAnalytics& _collectorAnalytics;
    platform::ISettingsStore& _store;
};

}  // namespace project::Rewards
