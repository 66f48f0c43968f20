/*
 * Sells one product inside the popup. OnSetup takes the product id from the entry and subscribes
 * to the purchase service; the Initialized event, or the direct call at the end of OnSetup, then
 * fills in price and amount and unlocks the button. A click starts a purchase, and the completed
 * or failed event for the same product and placement ends it. Disabling drops the service
 * subscriptions, so the view needs a new OnSetup before it can sell again.
 */
#include "economy/minishop/ui/UIMiniShopIapSource.h"

#include "economy/currencies/CurrencyHelper.h"
#include "economy/minishop/MiniShopSourceActionKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brevok::MiniShop {

void UIMiniShopIapSource::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIMiniShopIapSource>(registry, "UIMiniShopIapSource");
    RegisterFields(registration);
    registration.Field("purchaseButton", &UIMiniShopIapSource::_purchaseButton)
        .Field("priceText", &UIMiniShopIapSource::_priceText)
        .Field("amountText", &UIMiniShopIapSource::_amountText);
}

void UIMiniShopIapSource::Awake() {
    if (platform::Button* button = _purchaseButton.Get()) {
        // This subscription lasts until OnDestroy, across setups and disables, so
        // OnPurchaseClicked has to ignore clicks made while no entry is set up.
        _clicked = button->Clicked.Subscribe([this] { OnPurchaseClicked(); });
    }
}

void UIMiniShopIapSource::OnDestroy() {
    Unsubscribe();
    if (platform::Button* button = _purchaseButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
}

void UIMiniShopIapSource::OnSetup(const MiniShopSourceData& data) {
    // A view can be set up again without being disabled first, and the old subscriptions would
    // then deliver each event twice.
    Unsubscribe();
    _productId = data.Data;
    _initialized = _purchases->Initialized.Subscribe([this](bool success) { OnInitialized(success); });
    _completed = _purchases->PurchaseCompleted.Subscribe(
        [this](const Quenby::Purchases::PaymentData& payment, const std::string& placement) {
            OnPurchaseEnded(payment.ProductId, placement);
        });
    _failed = _purchases->PurchaseFailed.Subscribe(
        [this](const Quenby::Purchases::PaymentFailureData& failure, const std::string& placement) {
            OnPurchaseEnded(failure.ProductId, placement);
        });
    _isPurchasing = false;
    _isSetup = true;
    _isBroken = false;
    // The service may have initialized before the subscription above, so its current state is
    // applied by hand. This comes after _isBroken is cleared, because the call may set it again.
    OnInitialized(_purchases->IsInitializedSuccess());
}

void UIMiniShopIapSource::OnDisable() {
    if (!_isSetup) {
        return;
    }
    // Disabling during a purchase forgets it: the result no longer reaches this view.
    Unsubscribe();
    _isPurchasing = false;
    _isSetup = false;
}

void UIMiniShopIapSource::Unsubscribe() {
    if (_purchases == nullptr) {
        return;
    }
    _purchases->Initialized.Unsubscribe(_initialized);
    _purchases->PurchaseCompleted.Unsubscribe(_completed);
    _purchases->PurchaseFailed.Unsubscribe(_failed);
    _initialized = _completed = _failed = 0;
}

void UIMiniShopIapSource::OnInitialized(bool success) {
    // Missing product data marks the view as broken until the next OnSetup, and SetInteractable
    // then keeps the button locked even on success.
    if (success && !UpdateProductInfo()) {
        _isBroken = true;
    }
    SetInteractable(success);
}

bool UIMiniShopIapSource::UpdateProductInfo() {
    // All three lookups come before any text is written, so a failure leaves the previous price
    // and amount on screen.
    Quenby::Purchases::ProductData product;
    if (!_purchases->TryGetProduct(_productId, product)) {
        platform::Log::Error(
            "UIMiniShopIapSource", "UpdateProductInfo",
            "MiniShop IAP product '" + _productId + "' is missing after IAP initialization.");
        return false;
    }
    Quenby::Purchases::ProductPayoutsData payouts;
    if (!_purchases->TryGetProductPayouts(_productId, payouts)) {
        platform::Log::Error(
            "UIMiniShopIapSource", "UpdateProductInfo",
            "MiniShop IAP payouts for product '" + _productId + "' are missing after IAP initialization.");
        return false;
    }
    Quenby::Purchases::ProductPayoutData currency;
    if (!payouts.TryGetPayout(Quenby::Purchases::EProductPayoutType::Currency, currency)) {
        platform::Log::Error("UIMiniShopIapSource", "UpdateProductInfo",
                             "MiniShop IAP product '" + _productId + "' does not contain a currency payout.");
        return false;
    }
    if (platform::Text* price = _priceText.Get()) {
        price->SetText(product.LocalizedPriceText);
    }
    if (platform::Text* amount = _amountText.Get()) {
        amount->SetParameter("VALUE", Quenby::Currencies::CurrencyHelper::FormatPrice(currency.Quantity));
    }
    return true;
}

void UIMiniShopIapSource::SetInteractable(bool interactable) {
    if (platform::Button* button = _purchaseButton.Get()) {
        button->SetInteractable(interactable && !_isBroken);
    }
}

void UIMiniShopIapSource::OnPurchaseClicked() {
    if (_isPurchasing || !_isSetup || _isBroken) {
        return;
    }
    // Set before the call, so that an event raised inside InitializePurchase already counts as
    // this view's own. A false return undoes the flag at once.
    _isPurchasing = true;
    SetInteractable(false);
    if (!_purchases->InitializePurchase(_productId, MiniShopSourceActionKeys::Placement)) {
        _isPurchasing = false;
        SetInteractable(_purchases->IsInitializedSuccess());
    }
}

void UIMiniShopIapSource::OnPurchaseEnded(const std::string& productId, const std::string& placement) {
    // The same product bought from another placement does not end this view's purchase.
    if (_isPurchasing && platform::EqualsIgnoringCase(productId, _productId) &&
        platform::EqualsIgnoringCase(placement, MiniShopSourceActionKeys::Placement)) {
        _isPurchasing = false;
        SetInteractable(true);
    }
}

}  // namespace brevok::MiniShop
