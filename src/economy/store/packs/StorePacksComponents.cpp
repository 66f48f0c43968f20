/*
 * Gathers the registration of the pack item widgets and group views in one call. Item widgets need
 * only the component registry, while group views also take the injectors, through which their
 * Construct dependencies are supplied. A new pack component has to be added to this list to be
 * registered with the others.
 */
#include "economy/store/packs/StorePacksComponents.h"

#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/progress/ILevelProvider.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/supply/SupplyCurrencyProvider.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/store/StoreAnalytics.h"
#include "economy/store/packs/StoreRewardsIssueService.h"
#include "economy/store/packs/UIConsumablePackStoreGroupView.h"
#include "economy/store/packs/UIHardPacksGroupView.h"
#include "economy/store/packs/UISoftPackStoreItem.h"
#include "economy/store/packs/UISoftPacksStoreGroupView.h"
#include "economy/store/packs/UIStarterPackGroupView.h"
#include "economy/store/packs/UISupplyPackStoreItem.h"
#include "economy/store/packs/UISupplyPacksStoreGroupView.h"
#include "platform/di/ComponentInjectors.h"
#include "services/analytics/events/InAppPurchasesAnalytic.h"

namespace brevok::Store {

void RegisterStorePacksComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    UISoftPackStoreItem::Register(registry);
    UISupplyPackStoreItem::Register(registry);
    UIHardProductStoreItem::Register(registry);
    UISkipitProductStoreItem::Register(registry);
    UIStarterPackProductStoreItem::Register(registry);
    UIStarterPackGroupView::Register(registry, injectors);
    UIHardPacksGroupView::Register(registry, injectors);
    UISoftPacksStoreGroupView::Register(registry, injectors);
    // This view is implemented beside the hard packs view, so it has no include of its own.
    UISkipitsStoreGroupView::Register(registry, injectors);
    UISupplyPacksStoreGroupView::Register(registry, injectors);
    // The consumable pack brings no item widget to register here, since its field refers to the
    // general product widget.
    UIConsumablePackStoreGroupView::Register(registry, injectors);
}

}  // namespace brevok::Store
