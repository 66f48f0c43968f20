/*
 * Implements two real-money groups, hard packs and skipits, over a shared base that pairs badged
 * widgets with config items by position. The base collects the widgets for press handling and
 * fills them from a product list; each view adds its own config, and skipits also a switch that
 * can hide the group.
 */
#include "economy/store/packs/UIHardPacksGroupView.h"

#include "economy/store/StoreAnalytics.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/events/InAppPurchasesAnalytic.h"

namespace brevok::Store {

std::vector<Quenby::Purchases::UI::UIBaseIapProduct*> BaseUIBadgedProductsGroupView::ProductWidgets() const {
    std::vector<Quenby::Purchases::UI::UIBaseIapProduct*> widgets;
    // Unset references are left out here, so positions in the result may differ from those in
    // _uiIapItems; Fill therefore indexes the field itself.
    for (const auto& ref : _uiIapItems) {
        if (UIBadgedProductStoreItem* widget = ref.Get()) {
            widgets.push_back(widget);
        }
    }
    return widgets;
}

void BaseUIBadgedProductsGroupView::Fill(const std::vector<ProductStoreItemData>& items) {
    for (std::size_t i = 0; i < _uiIapItems.size(); ++i) {
        UIBadgedProductStoreItem* widget = _uiIapItems[i].Get();
        if (widget == nullptr) {
            continue;
        }
        // Surplus widgets are hidden and left without a new setup: with six widgets and four
        // items, 0 to 3 are filled while 4 and 5 are switched off.
        widget->GetGameObject().SetActive(i < items.size());
        if (i < items.size()) {
            // Needs the facade that ConstructBase stores, so Construct must come before the first
            // fill.
            widget->Setup(*_iapManager, items[i].ProductId, items[i].BadgeType);
        }
    }
}

void UIHardPacksGroupView::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIHardPacksGroupView>(registry, "UIHardPacksGroupView");
    RegisterFields(registration);
}

void UIHardPacksGroupView::Construct(Quenby::Purchases::IPurchasesFacade& purchases,
                                     Dravik::Analytics::InAppPurchasesAnalytic& payments,
                                     StoreAnalytics& storeAnalytics,
                                     StoreAnalyticsHandler& storeAnalyticsHandler,
                                     HardPacksStoreGroupConfig& config) {
    ConstructBase(purchases, payments, storeAnalytics, storeAnalyticsHandler);
    // Only the address is kept, so the config must outlive the view.
    _config = &config;
}

void UISkipitsStoreGroupView::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UISkipitsStoreGroupView>(registry, "UISkipitsStoreGroupView");
    RegisterFields(registration);
}

void UISkipitsStoreGroupView::Construct(Quenby::Purchases::IPurchasesFacade& purchases,
                                        Dravik::Analytics::InAppPurchasesAnalytic& payments,
                                        StoreAnalytics& storeAnalytics,
                                        StoreAnalyticsHandler& storeAnalyticsHandler,
                                        SkipitPacksStoreGroupConfig& config,
                                        project::Rewards::ISkipitProvider& skipits) {
    ConstructBase(purchases, payments, storeAnalytics, storeAnalyticsHandler);
    _config = &config;
    _skipitProvider = &skipits;
}

bool UISkipitsStoreGroupView::IsActive() const {
    // Only the provider's switch is consulted, neither level nor config; before Construct the
    // group counts as inactive.
    return _skipitProvider != nullptr && _skipitProvider->IsSkipitsEnabled();
}

}  // namespace brevok::Store
