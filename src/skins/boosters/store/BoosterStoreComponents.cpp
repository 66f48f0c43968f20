#include "skins/boosters/store/BoosterStoreComponents.h"

#include "skins/boosters/store/UIBoosterSlotActionButton.h"

namespace brevok::Boosters {

void RegisterBoosterStoreComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    UIBoosterSlotActionButton::Register(registry, injectors);
}

}  // namespace brevok::Boosters
