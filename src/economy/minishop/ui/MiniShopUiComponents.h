// Registers the mini shop's template components (the source views and the popup's parts).
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::MiniShop {

void RegisterMiniShopUiComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors);

}  // namespace brevok::MiniShop
