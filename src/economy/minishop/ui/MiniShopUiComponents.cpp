/*
 * Calls the static Register of each mini shop view in one place, so a new component type has a
 * single list to join.
 */
#include "economy/minishop/ui/MiniShopUiComponents.h"

#include "economy/minishop/ui/UIMiniShopExtraRewardSource.h"
#include "economy/minishop/ui/UIMiniShopIapSource.h"
#include "economy/minishop/ui/UIMiniShopItemGroup.h"
#include "economy/minishop/ui/UIMiniShopPopup.h"
#include "economy/minishop/ui/UIMiniShopSource.h"
#include "economy/minishop/ui/UIMiniShopSourceGroup.h"
#include "economy/minishop/ui/UIMiniShopWheelTicketsSource.h"
#include "economy/minishop/ui/UIMiniStorePopup.h"

namespace brevok::MiniShop {

void RegisterMiniShopUiComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    // Types that are given the injectors register through them, as UIMiniShopIapSource does; the
    // others need the registry alone.
    UIMiniShopSource::Register(registry, injectors);
    UIMiniShopIapSource::Register(registry, injectors);
    UIMiniShopExtraRewardSource::Register(registry);
    UIMiniShopWheelTicketsSource::Register(registry, injectors);
    // UIMiniShopItem is declared in one of the headers above, though none of them bears its name.
    UIMiniShopItem::Register(registry);
    UIMiniShopItemGroup::Register(registry);
    UIMiniShopSourceGroup::Register(registry);
    UIMiniShopPopup::Register(registry);
    UIMiniStorePopup::Register(registry, injectors);
}

}  // namespace brevok::MiniShop
