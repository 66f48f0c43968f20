/*
 * Offers one real-money product chosen by the player's level. The base class drives it: IsActive
 * decides whether the group shows, FillItems puts the current product into the widget, and presses
 * and purchase events are handled by the base.
 */
#include "economy/store/packs/UIConsumablePackStoreGroupView.h"

#include "battle/progress/ILevelProvider.h"
#include "economy/store/StoreAnalytics.h"
#include "platform/di/ComponentInjectors.h"
#include "services/analytics/events/InAppPurchasesAnalytic.h"

namespace brevok::Store {

void UIConsumablePackStoreGroupView::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    auto registration =
        injectors.Register<UIConsumablePackStoreGroupView>(registry, "UIConsumablePackStoreGroupView");
    // Adds the fields inherited from the group view before this view's own.
    RegisterFields(registration);
    registration.Field("uiIapItem", &UIConsumablePackStoreGroupView::_uiIapItem);
}

void UIConsumablePackStoreGroupView::Construct(Quenby::Purchases::IPurchasesFacade& purchases,
                                               Dravik::Analytics::InAppPurchasesAnalytic& payments,
                                               StoreAnalytics& storeAnalytics,
                                               StoreAnalyticsHandler& storeAnalyticsHandler,
                                               ConsumablesStoreGroupConfig& config,
                                               Gameplays::ILevelProvider& level) {
    ConstructBase(purchases, payments, storeAnalytics, storeAnalyticsHandler);
    _config = &config;
    _gameplayDataController = &level;
}

bool UIConsumablePackStoreGroupView::IsActive() const {
    // Construct sets the config and the level provider together, so the null check on one covers
    // both. The first level is inclusive: with 10, level 9 hides the group and level 10 shows it.
    return _config != nullptr && !_config->Items().empty() &&
           _gameplayDataController->AbsoluteLevelNum() >= _config->AvailableFromLevel();
}

std::vector<Quenby::Purchases::UI::UIBaseIapProduct*> UIConsumablePackStoreGroupView::ProductWidgets() const {
    if (Quenby::Purchases::UI::UIBaseIapProduct* widget = _uiIapItem.Get()) {
        return {widget};
    }
    return {};
}

void UIConsumablePackStoreGroupView::FillItems() {
    Quenby::Purchases::UI::UIBaseIapProduct* widget = _uiIapItem.Get();
    // The level is read again at each fill, so a player who has advanced may see another product
    // at the next show.
    const ProductStoreItemData* item = _config->GetItemForLevel(_gameplayDataController->AbsoluteLevelNum());
    if (widget == nullptr || item == nullptr) {
        return;
    }
    // The id must change before the refresh, which otherwise would update the widget for its
    // previous product.
    widget->ChangeProductId(item->ProductId);
    widget->UpdateProductInfo(*_iapManager);
}

}  // namespace brevok::Store
