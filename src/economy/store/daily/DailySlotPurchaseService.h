// Sells a daily slot for "Hard": a slot already bought, without a reward or beyond the balance
// is refused and nothing is spent. A sale sets the purchase mark, spends the price and grants the
// reward through the rewards collector, whose commit carries all three, so a crash leaves the
// whole sale or none of it; then it reports the purchase. Main thread only.
#pragma once

#include <string_view>

#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/store/StoreAnalytics.h"
#include "economy/store/StoreGroupConfigs.h"
#include "economy/store/daily/DailySlotsStoreGroupDataProvider.h"

namespace brevok::Store {

enum class EDailySlotPurchaseResult { Purchased, AlreadyPurchased, NoReward, NotEnough, Refused };

class DailySlotPurchaseService final {
public:
    static constexpr std::string_view HARD = "Hard";
    static constexpr std::string_view STORE_LOT = "store_lot";

    using Inject = platform::di::Inject<Quenby::Currencies::CurrencyManager&, project::Rewards::RewardsCollector&,
                                        StoreAnalyticsHandler&, DailySlotsStoreGroupDataProvider&,
                                        DailySlotsStoreGroupConfig&>;
    DailySlotPurchaseService(Quenby::Currencies::CurrencyManager& currencies,
                             project::Rewards::RewardsCollector& collector, StoreAnalyticsHandler& analytics,
                             DailySlotsStoreGroupDataProvider& dataProvider, DailySlotsStoreGroupConfig& config)
        : _currencies(currencies),
          _collector(collector),
          _analytics(analytics),
          _dataProvider(dataProvider),
          _config(config) {}
    DailySlotPurchaseService(const DailySlotPurchaseService&) = delete;
    DailySlotPurchaseService& operator=(const DailySlotPurchaseService&) = delete;

    // Sells slot's reward for its price at placement; anything but Purchased changes nothing.
    EDailySlotPurchaseResult Purchase(const DailySlotConfig& slot, const project::Rewards::RewardEntityData& reward,
                                      std::string_view placement);

private:
    Quenby::Currencies::CurrencyManager& _currencies;
    project::Rewards::RewardsCollector& _collector;
    StoreAnalyticsHandler& _analytics;
    DailySlotsStoreGroupDataProvider& _dataProvider;
    DailySlotsStoreGroupConfig& _config;
};

}  // namespace brevok::Store
