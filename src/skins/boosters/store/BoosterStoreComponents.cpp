/*
 * Hands the store's booster slot components to the registry in one call, so that templates can
 * name them. UIBoosterStoreItem registers with the registry alone; the other four also pass the
 * injectors, through which their services reach them.
 */
#include "skins/boosters/store/BoosterStoreComponents.h"

#include "skins/boosters/store/UIBoosterSlotActionButton.h"
#include "skins/boosters/store/UIBoosterSlotTutorialButton.h"
#include "skins/boosters/store/UIBoosterStoreGroupView.h"
#include "skins/boosters/store/UIBoosterStoreItem.h"
#include "skins/boosters/store/UIExtraBoosterItemView.h"

namespace brevok::Boosters {

void RegisterBoosterStoreComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    UIBoosterSlotActionButton::Register(registry, injectors);
    UIBoosterSlotTutorialButton::Register(registry, injectors);
    UIBoosterStoreItem::Register(registry);
    UIExtraBoosterItemView::Register(registry, injectors);
    UIBoosterStoreGroupView::Register(registry, injectors);
}

}  // namespace brevok::Boosters
