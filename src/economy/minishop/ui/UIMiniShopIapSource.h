// A purchase source: one catalogue product (the entry's data) bought right in the popup with the
// placement "minishop". "priceText" shows the product's price and "amountText" (parameter "VALUE")
// the currency its currency payout gives, with grouped thousands. "purchaseButton" can be pressed
// while purchases are initialised and no purchase of this source is running. A product, payouts or
// a currency payout the catalogue lacks once initialised is logged and keeps the source inactive.
// Listens to the purchases from setup until disabled. Main thread only.
#pragma once

#include <string>

#include "economy/minishop/ui/UIBaseMiniShopSource.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace brevok::MiniShop {

class UIMiniShopIapSource final : public UIBaseMiniShopSource {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::Purchases::IPurchasesFacade& purchases) { _purchases = &purchases; }

    void OnSetup(const MiniShopSourceData& data) override;
    [[nodiscard]] bool IsPurchasing() const { return _isPurchasing; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPurchaseClicked();
    void OnInitialized(bool success);
    void OnPurchaseEnded(const std::string& productId, const std::string& placement);
    // False, after a log line, when the catalogue lacks what the source shows.
    bool UpdateProductInfo();
    void SetInteractable(bool interactable);
    void Unsubscribe();

    platform::Ref<platform::Button> _purchaseButton;
    platform::Ref<platform::Text> _priceText;
    platform::Ref<platform::Text> _amountText;
    Quenby::Purchases::IPurchasesFacade* _purchases = nullptr;
    std::string _productId;
    bool _isPurchasing = false;
    bool _isSetup = false;
    bool _isBroken = false;
    platform::SubscriptionId _clicked = 0;
    platform::SubscriptionId _initialized = 0;
    platform::SubscriptionId _completed = 0;
    platform::SubscriptionId _failed = 0;
};

}  // namespace brevok::MiniShop
