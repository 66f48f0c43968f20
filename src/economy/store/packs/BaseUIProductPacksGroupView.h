// The base of the groups whose packs are catalogue products bought with real money. One purchase
// runs at a time per group: a press while one is running is ignored; otherwise the pressed widget's
// product is asked of the purchases facade for the group's placement, and a purchase that cannot
// start frees the group at once. The group listens to the facade's completions and failures from
// each show until it hides; only the purchase it started (same product id) counts: a completion is
// reported to analytics and frees the group, a failure frees it. The content itself is granted by
// the purchases library. Fields: the group view's.
#pragma once

#include <string>
#include <vector>

#include "economy/store/screen/BaseUIStoreGroupView.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/ui/UIBaseIapProduct.h"

namespace Dravik::Analytics {
class InAppPurchasesAnalytic;
}

namespace brevok::Store {

class StoreAnalytics;
class StoreAnalyticsHandler;

class BaseUIProductPacksGroupView : public BaseUIStoreGroupView {
public:
    // Runs the base, switches the object by IsActive and, when active, listens to the facade, fills
    // the widgets and frees the group.
    void SetupBeforeShow(const std::string& placement, bool isMiniStore) override;
    // Runs the base and stops listening to the facade.
    void SetupBeforeHide() override;

    // A purchase this group started has not ended yet.
    [[nodiscard]] bool IsPurchasing() const { return _isClicked; }

protected:
    void ConstructBase(Quenby::Purchases::IPurchasesFacade& purchases,
                       Dravik::Analytics::InAppPurchasesAnalytic& payments, StoreAnalytics& storeAnalytics,
                       StoreAnalyticsHandler& storeAnalyticsHandler);

    [[nodiscard]] virtual const std::string& ConfigGroupId() const = 0;
    // The product widgets whose presses the group takes.
    [[nodiscard]] virtual std::vector<Quenby::Purchases::UI::UIBaseIapProduct*> ProductWidgets() const = 0;
    virtual void FillItems() = 0;
    // The payment and the store's purchase event with cost type REAL.
    virtual void TrackCompletedPurchase(const Quenby::Purchases::UI::IIAPItem& item,
                                        const std::string& placement);
    // After a completion of this group's purchase was reported.
    virtual void OnOwnPurchaseCompleted() {}

    void Awake() override;
    void OnDestroy() override;

    Quenby::Purchases::IPurchasesFacade* _iapManager = nullptr;
    Dravik::Analytics::InAppPurchasesAnalytic* _inAppPurchasesAnalytic = nullptr;
    StoreAnalytics* _storeAnalytics = nullptr;
    StoreAnalyticsHandler* _storeAnalyticsHandler = nullptr;

private:
    void OnProductClicked(Quenby::Purchases::UI::IIAPItem& item);
    void OnPurchaseCompleted(const Quenby::Purchases::PaymentData& payment, const std::string& placement);
    void OnPurchaseFailed(const Quenby::Purchases::PaymentFailureData& failure);
    [[nodiscard]] bool IsOwnPurchase(const std::string& productId) const;
    void StopListening();

    bool _isClicked = false;
    Quenby::Purchases::UI::IIAPItem* _purchasingItem = nullptr;
    std::vector<std::pair<Quenby::Purchases::UI::UIBaseIapProduct*, platform::SubscriptionId>> _clicks;
    platform::SubscriptionId _completed = 0;
    platform::SubscriptionId _failed = 0;
};

}  // namespace brevok::Store
