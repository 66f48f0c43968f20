// The daily slots' template components: the group view, the slot item, the bonus reward widget and
// the two clock widgets. The skin reward widget is registered by the skins module.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Store {

void RegisterDailySlotsUiComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Store
