/*
 * Sells gem-priced packs through a row of item widgets. Awake hooks the presses once, each show
 * copies price and quantity into the widgets, and a press reads them back from the widget and
 * passes them to the issue service.
 */
#include "economy/store/packs/BaseUICurrencyPacksGroupView.h"

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/store/packs/StoreRewardsIssueService.h"
#include "platform/scene/GameObject.h"

namespace brevok::Store {

void BaseUICurrencyPacksGroupView::ConstructBase(
    Quenby::Currencies::CurrencyManager& currencies, StoreRewardsIssueService& rewards,
    Quenby::Currencies::CurrencyButtonClickService& currencyButtons, StoreAnalyticsHandler& analytics) {
    _storeRewardsIssueService = &rewards;
    _currencyButtonClickService = &currencyButtons;
    _storeAnalyticsHandler = &analytics;
    _hardCurrency = currencies.GetCurrency(HardCurrencyId);
}

void BaseUICurrencyPacksGroupView::Awake() {
    for (const platform::Ref<UIStoreItem>& ref : _storeItems) {
        // An unset reference is skipped; the pointer is kept beside its subscription id so that
        // OnDestroy unsubscribes from the same widgets.
        if (UIStoreItem* item = ref.Get()) {
            _clicks.emplace_back(item, item->ButtonClicked.Subscribe(
                                           [this](UIStoreItem& pressed) { OnItemClicked(pressed); }));
        }
    }
}

void BaseUICurrencyPacksGroupView::OnDestroy() {
    for (const auto& [item, subscription] : _clicks) {
        item->ButtonClicked.Unsubscribe(subscription);
    }
    _clicks.clear();
    SetupBeforeHide();
}

void BaseUICurrencyPacksGroupView::SetupBeforeShow(const std::string& placement, bool isMiniStore) {
    BaseUIStoreGroupView::SetupBeforeShow(placement, isMiniStore);
    const bool active = IsActive();
    GetGameObject().SetActive(active);
    if (!active) {
        return;
    }
    const std::span<const StoreItemData> items = Items();
    for (std::size_t i = 0; i < _storeItems.size(); ++i) {
        UIStoreItem* widget = _storeItems[i].Get();
        // A missing widget still uses up its position: with the second of three unset, the third
        // gets items[2], not items[1].
        if (widget == nullptr) {
            continue;
        }
        // A sheet may ship fewer items than the group has widgets; those widgets sell nothing.
        widget->GetGameObject().SetActive(i < items.size());
        if (i < items.size()) {
            widget->Setup(items[i].Price, QuantityOf(items[i]), items[i].BadgeType);
        }
    }
}

void BaseUICurrencyPacksGroupView::OnItemClicked(UIStoreItem& item) {
    // Read once, so the check, the charge and the report all use the same number.
    const int price = item.Price();
    // A gem currency that was not found is handled like a shortage.
    if (_hardCurrency == nullptr || !_hardCurrency->IsEnough(price)) {
        _currencyButtonClickService->RaiseClicked(HardCurrencyId, IsMinistore());
        return;
    }
    // The service can still refuse after the check above, so only a true result is tracked.
    if (_storeRewardsIssueService->IssueCurrencyReward(GrantedCurrencyId(), item.Quantity(), ConfigGroupId(),
                                                       item.Id(), _hardCurrency, price, Placement())) {
        TrackPurchase(item, price);
    }
}

}  // namespace brevok::Store
