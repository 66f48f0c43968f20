/*
 * Ties the daily slot items to the services that draw, lock and sell them. Wire subscribes once to
 * item taps, to the group service's StateChanged and to the timer widget's restart; a restart goes
 * to the service, and StateChanged brings the redraw. Showing wires first, then sets up the
 * refresh and timer widgets, then redraws. Draws are applied before locks, since a lock depends on
 * the reward that the item keeps from its last Setup. OnDestroy removes the subscriptions, whose
 * handlers capture this.
 */
#include "economy/store/daily/ui/UIDailySlotsGroupView.h"

#include <stdexcept>

#include "economy/store/daily/ui/UIDailySlotStoreItem.h"
#include "economy/store/daily/ui/UIDailySlotsRefreshWidget.h"
#include "economy/store/daily/ui/UIDailySlotsTimerWidget.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"

namespace brevok::Store {

using project::Rewards::ERewardType;

void UIDailySlotsGroupView::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIDailySlotsGroupView>(registry, "UIDailySlotsGroupView");
    RegisterFields(registration);
    registration.Field("storeItems", &UIDailySlotsGroupView::_storeItems)
        .Field("timerWidget", &UIDailySlotsGroupView::_timerWidget)
        .Field("refreshWidget", &UIDailySlotsGroupView::_refreshWidget);
}

void UIDailySlotsGroupView::Construct(DailySlotsStoreGroupRewardsController& rewards,
                                      DailySlotsStoreGroupDataProvider& dataProvider,
                                      DailySlotsStoreGroupService& groupService, DailySlotsStoreGroupConfig& config,
                                      Quenby::Currencies::CurrencyButtonClickService& currencyButtons,
                                      DailySlotPurchaseService& purchases) {
    _rewards = &rewards;
    _dataProvider = &dataProvider;
    _groupService = &groupService;
    _config = &config;
    _currencyButtons = &currencyButtons;
    _purchases = &purchases;
}

// Called from Start and from SetupBeforeShow, whichever comes first; _wired turns the later call
// into a no-op. Before Construct there is no group service, so it returns without marking itself
// wired and can be tried again.
void UIDailySlotsGroupView::Wire() {
    // A show may come before the first frame; the renewal it starts must already reach the group.
    if (_wired || _groupService == nullptr) {
        return;
    }
    _wired = true;
    for (const platform::Ref<UIStoreItem>& ref : _storeItems) {
        UIStoreItem* item = ref.Get();
        // A missing item still takes a place, with id 0, so that _itemClicks[i] belongs to
        // _storeItems[i] when OnDestroy unsubscribes.
        _itemClicks.push_back(
            item == nullptr ? 0 : item->ButtonClicked.Subscribe([this](UIStoreItem& clicked) { OnStoreItemClicked(clicked); }));
    }
    // Gives the items their draws when Wire comes from Start; on the path from SetupBeforeShow
    // they are drawn again once the timer is set up.
    RefreshItemsView();
    _stateChanged = _groupService->StateChanged.Subscribe([this] {
        RefreshItemsView();
        UpdateItemsState();
    });
    if (UIDailySlotsTimerWidget* timer = _timerWidget.Get()) {
        // The handler does not redraw by itself; the items follow StateChanged.
        _timerRestarted = timer->TimerRestarted.Subscribe([this] { _groupService->ForceRefresh(); });
    }
}

void UIDailySlotsGroupView::OnDestroy() {
    // _wired is set only with a group service present, so the service can be used here without a
    // null check.
    if (_wired) {
        for (std::size_t i = 0; i < _storeItems.size() && i < _itemClicks.size(); ++i) {
            if (UIStoreItem* item = _storeItems[i].Get()) {
                item->ButtonClicked.Unsubscribe(_itemClicks[i]);
            }
        }
        _groupService->StateChanged.Unsubscribe(_stateChanged);
        if (UIDailySlotsTimerWidget* timer = _timerWidget.Get()) {
            timer->TimerRestarted.Unsubscribe(_timerRestarted);
        }
        _wired = false;
    }
    // Runs even when the group was never wired, so the refresh and timer widgets are told to hide
    // in either case.
    SetupBeforeHide();
}

void UIDailySlotsGroupView::SetupBeforeShow(const std::string& placement, bool isMiniStore) {
    BaseUIStoreGroupView::SetupBeforeShow(placement, isMiniStore);
    // An inactive group is switched off and left before Wire, so this call neither subscribes nor
    // starts the timer.
    GetGameObject().SetActive(IsActive());
    if (!IsActive()) {
        return;
    }
    Wire();
    if (UIDailySlotsRefreshWidget* refresh = _refreshWidget.Get()) {
        refresh->SetupBeforeShow(placement);
    }
    if (UIDailySlotsTimerWidget* timer = _timerWidget.Get()) {
        // Must stay after Wire and before the redraw below: a renewal started here then reaches
        // the service, and the items show its draws.
        timer->InitializeTimer();
    }
    RefreshItemsView();
    UpdateItemsState();
}

void UIDailySlotsGroupView::SetupBeforeHide() {
    BaseUIStoreGroupView::SetupBeforeHide();
    if (UIDailySlotsRefreshWidget* refresh = _refreshWidget.Get()) {
        refresh->SetupBeforeHide();
    }
    if (UIDailySlotsTimerWidget* timer = _timerWidget.Get()) {
        timer->SetupBeforeHide();
    }
}

void UIDailySlotsGroupView::RefreshItemsView() {
    if (_rewards == nullptr) {
        return;
    }
    for (const platform::Ref<UIStoreItem>& ref : _storeItems) {
        // The cast gives null both for a missing item and for a store item of another type, so
        // either is skipped.
        if (auto* item = dynamic_cast<UIDailySlotStoreItem*>(ref.Get())) {
            ApplyDailySlotItemVisual(*item);
        }
    }
}

void UIDailySlotsGroupView::UpdateItemsState() {
    if (_dataProvider == nullptr) {
        return;
    }
    for (const platform::Ref<UIStoreItem>& ref : _storeItems) {
        if (auto* item = dynamic_cast<UIDailySlotStoreItem*>(ref.Get())) {
            ApplyLockedState(*item);
        }
    }
}

void UIDailySlotsGroupView::ApplyDailySlotItemVisual(UIDailySlotStoreItem& item) {
    const DailySlotConfig& config = GetSlotConfigForItem(item.Id());
    item.Setup(config, _rewards->GetRollForItem(item.Id(), false));
}

void UIDailySlotsGroupView::ApplyLockedState(UIDailySlotStoreItem& item) {
    // A slot that was not bought but drew NONE gives false || true and is locked, as it has
    // nothing to sell.
    item.SetLockedState(_dataProvider->IsPurchased(item.Id()) || item.Reward().RewardType == ERewardType::NONE);
}

// Compares ids in config order and takes the first match. The exception is not caught in
// RefreshItemsView, so an unknown id also ends the pass over the items after it; each slot id in
// the template must be in the config.
const DailySlotConfig& UIDailySlotsGroupView::GetSlotConfigForItem(const std::string& itemId) const {
    for (const DailySlotConfig& slot : _config->Slots()) {
        if (slot.ItemId == itemId) {
            return slot;
        }
    }
    throw std::invalid_argument("No daily slot config for itemId=" + itemId);
}

void UIDailySlotsGroupView::OnStoreItemClicked(UIStoreItem& item) {
    auto* slot = dynamic_cast<UIDailySlotStoreItem*>(&item);
    if (slot == nullptr) {
        platform::Log::Error("UIDailySlotsGroupView", "OnStoreItemClicked", "wrong store item type");
        return;
    }
    const DailySlotConfig& config = GetSlotConfigForItem(slot->Id());
    // Sells the reward the item is showing, not a fresh roll, so the player gets what was on
    // screen at the tap.
    switch (_purchases->Purchase(config, slot->Reward(), Placement())) {
        case EDailySlotPurchaseResult::Purchased:
            // Only the tapped slot is updated here: its lock from the data provider, then its draw
            // and price.
            ApplyLockedState(*slot);
            ApplyDailySlotItemVisual(*slot);
            break;
        case EDailySlotPurchaseResult::NotEnough:
            // The slot's lock is left alone, so it can be tapped again once the player has enough.
            _currencyButtons->RaiseClicked(HARD, IsMinistore());
            break;
        case EDailySlotPurchaseResult::AlreadyPurchased:
        case EDailySlotPurchaseResult::NoReward:
        case EDailySlotPurchaseResult::Refused:
            // Nothing was sold, but the item may have been out of date, so its lock is worked out
            // again from the current purchase data.
            ApplyLockedState(*slot);
            break;
    }
}

}  // namespace brevok::Store
