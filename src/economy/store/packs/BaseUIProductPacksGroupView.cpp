/*
 * Runs real-money purchases for a group of product widgets. A press records the widget and asks
 * the facade to start; the facade's later events are matched against that record, which is how a
 * group ignores purchases started elsewhere. Facade subscriptions last from show to hide, while
 * press subscriptions last from Awake to OnDestroy.
 */
#include "economy/store/packs/BaseUIProductPacksGroupView.h"

#include "economy/store/StoreAnalytics.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/events/InAppPurchasesAnalytic.h"

namespace brevok::Store {

using Quenby::Purchases::UI::IIAPItem;

void BaseUIProductPacksGroupView::ConstructBase(Quenby::Purchases::IPurchasesFacade& purchases,
                                                Dravik::Analytics::InAppPurchasesAnalytic& payments,
                                                StoreAnalytics& storeAnalytics,
                                                StoreAnalyticsHandler& storeAnalyticsHandler) {
    _iapManager = &purchases;
    _inAppPurchasesAnalytic = &payments;
    _storeAnalytics = &storeAnalytics;
    _storeAnalyticsHandler = &storeAnalyticsHandler;
}

void BaseUIProductPacksGroupView::Awake() {
    // The widget list is asked for once here, so a widget that ProductWidgets adds later would not
    // have its presses heard.
    for (Quenby::Purchases::UI::UIBaseIapProduct* widget : ProductWidgets()) {
        _clicks.emplace_back(
            widget, widget->ButtonClicked.Subscribe([this](IIAPItem& item) { OnProductClicked(item); }));
    }
}

void BaseUIProductPacksGroupView::OnDestroy() {
    for (const auto& [widget, subscription] : _clicks) {
        widget->ButtonClicked.Unsubscribe(subscription);
    }
    _clicks.clear();
    SetupBeforeHide();
}

void BaseUIProductPacksGroupView::SetupBeforeShow(const std::string& placement, bool isMiniStore) {
    BaseUIStoreGroupView::SetupBeforeShow(placement, isMiniStore);
    const bool active = IsActive();
    GetGameObject().SetActive(active);
    if (!active) {
        return;
    }
    // Without this, a second show with no hide between would leave two handlers, and one
    // completion would be handled twice.
    StopListening();
    _completed = _iapManager->PurchaseCompleted.Subscribe(
        [this](const Quenby::Purchases::PaymentData& payment, const std::string& eventPlacement) {
            OnPurchaseCompleted(payment, eventPlacement);
        });
    _failed =
        _iapManager->PurchaseFailed.Subscribe([this](const Quenby::Purchases::PaymentFailureData& failure,
                                                     const std::string&) { OnPurchaseFailed(failure); });
    FillItems();
    // A reopened group starts free: a completion belonging to a purchase from an earlier show no
    // longer matches and is ignored here.
    _purchasingItem = nullptr;
    _isClicked = false;
}

void BaseUIProductPacksGroupView::SetupBeforeHide() {
    BaseUIStoreGroupView::SetupBeforeHide();
    StopListening();
}

void BaseUIProductPacksGroupView::StopListening() {
    // Null until ConstructBase has run, when there is nothing to unsubscribe from.
    if (_iapManager == nullptr) {
        return;
    }
    _iapManager->PurchaseCompleted.Unsubscribe(_completed);
    _iapManager->PurchaseFailed.Unsubscribe(_failed);
    _completed = 0;
    _failed = 0;
}

void BaseUIProductPacksGroupView::OnProductClicked(IIAPItem& item) {
    if (_isClicked) {
        return;
    }
    // Both fields are set before the facade is called, so an event raised inside
    // InitializePurchase already passes IsOwnPurchase.
    _purchasingItem = &item;
    _isClicked = true;
    if (!_iapManager->InitializePurchase(item.ProductId(), Placement())) {
        _isClicked = false;
    }
}

bool BaseUIProductPacksGroupView::IsOwnPurchase(const std::string& productId) const {
    // The id is read from the widget when the event arrives, not copied at the press, so the
    // widget must keep its product while a purchase runs.
    return _isClicked && _purchasingItem != nullptr && _purchasingItem->ProductId() == productId;
}

void BaseUIProductPacksGroupView::OnPurchaseCompleted(const Quenby::Purchases::PaymentData& payment,
                                                      const std::string& placement) {
    if (!IsOwnPurchase(payment.ProductId)) {
        return;
    }
    TrackCompletedPurchase(*_purchasingItem, placement);
    // Cleared before the hook, so OnOwnPurchaseCompleted already sees IsPurchasing as false.
    _isClicked = false;
    OnOwnPurchaseCompleted();
}

void BaseUIProductPacksGroupView::OnPurchaseFailed(const Quenby::Purchases::PaymentFailureData& failure) {
    if (IsOwnPurchase(failure.ProductId)) {
        _isClicked = false;
    }
}

void BaseUIProductPacksGroupView::TrackCompletedPurchase(const IIAPItem& item, const std::string& placement) {
    // The payment event carries the placement, while the shop event carries the config group
    // instead.
    _inAppPurchasesAnalytic->TrackPayment(item.ProductId(), item.ProductType(), placement);
    _storeAnalytics->TrackShopBuy(item.ProductId(), ConfigGroupId(), app::ECostType::REAL);
}

}  // namespace brevok::Store
