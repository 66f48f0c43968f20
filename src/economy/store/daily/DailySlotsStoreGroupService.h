// Renews the daily slots as a whole: every slot draws anew and every purchase mark is cleared.
// Main thread only.
#pragma once

#include "economy/store/StoreGroupConfigs.h"
#include "economy/store/daily/DailySlotsStoreGroupDataProvider.h"
#include "economy/store/daily/DailySlotsStoreGroupRewardsController.h"
#include "platform/core/Event.h"

namespace brevok::Store {

class DailySlotsStoreGroupService final {
public:
    using Inject = platform::di::Inject<DailySlotsStoreGroupConfig&, DailySlotsStoreGroupDataProvider&,
                                        DailySlotsStoreGroupRewardsController&>;
    DailySlotsStoreGroupService(DailySlotsStoreGroupConfig& config, DailySlotsStoreGroupDataProvider& dataProvider,
                                DailySlotsStoreGroupRewardsController& rewards)
        : _config(config), _dataProvider(dataProvider), _rewards(rewards) {}
    DailySlotsStoreGroupService(const DailySlotsStoreGroupService&) = delete;
    DailySlotsStoreGroupService& operator=(const DailySlotsStoreGroupService&) = delete;

    // Draws every slot anew (in config order, even slots with a valid draw), clears every purchase
    // mark, then raises StateChanged once.
    void ForceRefresh();
    // Clears every purchase mark, then raises StateChanged.
    void ResetPurchases();

    platform::Event<> StateChanged;

private:
    DailySlotsStoreGroupConfig& _config;
    DailySlotsStoreGroupDataProvider& _dataProvider;
    DailySlotsStoreGroupRewardsController& _rewards;
};

}  // namespace brevok::Store
