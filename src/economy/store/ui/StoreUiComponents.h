// The store's small widgets for the templates: the two countdowns, the store items with their badge
// and locked look, and the product item.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Store {

void RegisterStoreUiComponents(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Store
