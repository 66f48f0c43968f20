// The store's daily slots group: the slot items with their drawn rewards and "Hard" prices, the
// countdown to the next renewal and the paid refresh. Shown, it renews the slots when the renewal
// is due (the first show after a local midnight, or midnight while shown), then shows every
// slot's draw, locked once bought (or while it has nothing to sell). A tap on a slot sells it;
// too little "Hard" leads the player to where it is sold. Fields: the group view's ("groupId",
// "container", "extraItemViews"), "storeItems" (UIDailySlotStoreItem nodes, each with its slot's id),
// "timerWidget", "refreshWidget". Main thread only.
#pragma once

#include <string>
#include <vector>

#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/store/daily/DailySlotPurchaseService.h"
#include "economy/store/daily/DailySlotsStoreGroupRewardsController.h"
#include "economy/store/daily/DailySlotsStoreGroupService.h"
#include "economy/store/screen/BaseUIStoreGroupView.h"
#include "economy/store/ui/UIStoreItem.h"

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::Store {

class UIDailySlotStoreItem;
class UIDailySlotsRefreshWidget;
class UIDailySlotsTimerWidget;

class UIDailySlotsGroupView final : public BaseUIStoreGroupView {
public:
    static constexpr const char* HARD = "Hard";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(DailySlotsStoreGroupRewardsController& rewards, DailySlotsStoreGroupDataProvider& dataProvider,
                   DailySlotsStoreGroupService& groupService, DailySlotsStoreGroupConfig& config,
                   Quenby::Currencies::CurrencyButtonClickService& currencyButtons,
                   DailySlotPurchaseService& purchases);

    void SetupBeforeShow(const std::string& placement, bool isMiniStore) override;
    void SetupBeforeHide() override;

    // Shows every slot's draw (its saved one, or a new draw).
    void RefreshItemsView();
    // Locks every bought slot and every slot without a reward; unlocks the others.
    void UpdateItemsState();

protected:
    void Start() override { Wire(); }
    void OnDestroy() override;

private:
    void Wire();
    void OnStoreItemClicked(UIStoreItem& item);
    void ApplyDailySlotItemVisual(UIDailySlotStoreItem& item);
    void ApplyLockedState(UIDailySlotStoreItem& item);
    // The slot of exactly that id; throws std::invalid_argument for none.
    [[nodiscard]] const DailySlotConfig& GetSlotConfigForItem(const std::string& itemId) const;

    std::vector<platform::Ref<UIStoreItem>> _storeItems;
    platform::Ref<UIDailySlotsTimerWidget> _timerWidget;
    platform::Ref<UIDailySlotsRefreshWidget> _refreshWidget;
    DailySlotsStoreGroupRewardsController* _rewards = nullptr;
    DailySlotsStoreGroupDataProvider* _dataProvider = nullptr;
    DailySlotsStoreGroupService* _groupService = nullptr;
    DailySlotsStoreGroupConfig* _config = nullptr;
    Quenby::Currencies::CurrencyButtonClickService* _currencyButtons = nullptr;
    DailySlotPurchaseService* _purchases = nullptr;
    bool _wired = false;
    std::vector<platform::SubscriptionId> _itemClicks;
    platform::SubscriptionId _stateChanged = 0;
    platform::SubscriptionId _timerRestarted = 0;
};

}  // namespace brevok::Store
