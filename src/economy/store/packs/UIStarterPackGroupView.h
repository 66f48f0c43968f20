// The starter packs: non-consumable products, each widget locked once its product is owned. Shown
// while at least one configured product is not owned; hidden at once when a completed purchase
// leaves none unowned. Fields: the group view's and "uiIapItems" (UIStarterPackProductStoreItem
// nodes, matched with the config's items by position).
#pragma once

#include <vector>

#include "economy/store/StoreGroupConfigs.h"
#include "economy/store/packs/BaseUIProductPacksGroupView.h"
#include "economy/store/packs/UIStarterPackProductStoreItem.h"

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::Store {

class UIStarterPackGroupView final : public BaseUIProductPacksGroupView {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::Purchases::IPurchasesFacade& purchases,
                   Dravik::Analytics::InAppPurchasesAnalytic& payments, StoreAnalytics& storeAnalytics,
                   StoreAnalyticsHandler& storeAnalyticsHandler, StoreStarterPackItemsConfig& config);

    [[nodiscard]] bool IsActive() const override;

protected:
    [[nodiscard]] const std::string& ConfigGroupId() const override { return _config->GroupId(); }
    [[nodiscard]] std::vector<Quenby::Purchases::UI::UIBaseIapProduct*> ProductWidgets() const override;
    void FillItems() override;
    // The package payment, then the starter pack's purchase event.
    void TrackCompletedPurchase(const Quenby::Purchases::UI::IIAPItem& item,
                                const std::string& placement) override;
    void OnOwnPurchaseCompleted() override;

private:
    void UpdateOwnedStates();

    std::vector<platform::Ref<UIStarterPackProductStoreItem>> _uiIapItems;
    const StoreStarterPackItemsConfig* _config = nullptr;
};

}  // namespace brevok::Store
