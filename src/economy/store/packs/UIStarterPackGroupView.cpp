/*
 * Sells one-time products and keeps each widget's lock in step with what the purchases facade
 * reports as owned. Filling gives the widgets their products and then sets the locks; a completed
 * purchase refreshes the locks and may hide the whole group. Ownership is asked of the facade each
 * time and is not stored in the group, so IsActive and the locks follow the same source.
 */
#include "economy/store/packs/UIStarterPackGroupView.h"

#include <algorithm>

#include "economy/store/StoreAnalytics.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/events/InAppPurchasesAnalytic.h"

namespace brevok::Store {

void UIStarterPackGroupView::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIStarterPackGroupView>(registry, "UIStarterPackGroupView");
    RegisterFields(registration);
    registration.Field("uiIapItems", &UIStarterPackGroupView::_uiIapItems);
}

void UIStarterPackGroupView::Construct(Quenby::Purchases::IPurchasesFacade& purchases,
                                       Dravik::Analytics::InAppPurchasesAnalytic& payments,
                                       StoreAnalytics& storeAnalytics,
                                       StoreAnalyticsHandler& storeAnalyticsHandler,
                                       StoreStarterPackItemsConfig& config) {
    ConstructBase(purchases, payments, storeAnalytics, storeAnalyticsHandler);
    _config = &config;
}

bool UIStarterPackGroupView::IsActive() const {
    // The group may be asked before Construct has run; it then counts as inactive and the
    // purchases facade is not touched.
    if (_config == nullptr) {
        return false;
    }
    const auto& items = _config->Items();
    // With two products and one owned this is true; with both owned it is false. An empty config
    // also gives false, so a group with nothing to sell stays hidden.
    return std::any_of(items.begin(), items.end(), [this](const ProductStoreItemData& item) {
        return !_iapManager->IsNonConsumablePurchased(item.ProductId);
    });
}

std::vector<Quenby::Purchases::UI::UIBaseIapProduct*> UIStarterPackGroupView::ProductWidgets() const {
    std::vector<Quenby::Purchases::UI::UIBaseIapProduct*> widgets;
    for (const auto& ref : _uiIapItems) {
        // Unset references are skipped, so an index in the returned list need not match the config
        // item's index.
        if (UIStarterPackProductStoreItem* widget = ref.Get()) {
            widgets.push_back(widget);
        }
    }
    return widgets;
}

void UIStarterPackGroupView::FillItems() {
    const auto& items = _config->Items();
    // Pairs by position up to the shorter list. An unset reference still uses up its index, so the
    // widgets after it keep their own items.
    for (std::size_t i = 0; i < _uiIapItems.size() && i < items.size(); ++i) {
        if (UIStarterPackProductStoreItem* widget = _uiIapItems[i].Get()) {
            widget->ChangeProductId(items[i].ProductId);
            widget->UpdateProductInfo(*_iapManager);
        }
    }
    // Must follow the loop, because ownership is looked up by the product id each widget now
    // holds.
    UpdateOwnedStates();
}

void UIStarterPackGroupView::UpdateOwnedStates() {
    for (const auto& ref : _uiIapItems) {
        if (UIStarterPackProductStoreItem* widget = ref.Get()) {
            widget->UpdateContentState(_iapManager->IsNonConsumablePurchased(widget->ProductId()));
        }
    }
}

void UIStarterPackGroupView::TrackCompletedPurchase(const Quenby::Purchases::UI::IIAPItem& item,
                                                    const std::string& placement) {
    _inAppPurchasesAnalytic->TrackPackagePayment(item.ProductId(), item.ProductType(), placement);
    _storeAnalyticsHandler->TrackStarterPackPurchase(ConfigGroupId(), item.ProductId());
}

void UIStarterPackGroupView::OnOwnPurchaseCompleted() {
    UpdateOwnedStates();
    // Checked after the purchase is complete, so the product just bought already counts if the
    // facade reports it as owned. With one of two packs still unowned the group stays visible, its
    // bought widget locked.
    if (!IsActive()) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace brevok::Store
