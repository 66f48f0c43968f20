#include "economy/minishop/ui/MiniShopUiComponents.h"

#include "economy/minishop/ui/UIMiniShopExtraRewardSource.h"
#include "economy/minishop/ui/UIMiniShopIapSource.h"
#include "economy/minishop/ui/UIMiniShopSource.h"

namespace brevok::MiniShop {

void RegisterMiniShopUiComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    UIMiniShopSource::Register(registry, injectors);
    UIMiniShopIapSource::Register(registry, injectors);
    UIMiniShopExtraRewardSource::Register(registry);
}

}  // namespace brevok::MiniShop
