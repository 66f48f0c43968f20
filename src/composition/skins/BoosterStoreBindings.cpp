/*
 * Binds the booster slots' state service as one shared instance, and passes the templates'
 * registry and injectors on to two component sets.
 */
#include "composition/skins/BoosterStoreBindings.h"

#include "economy/store/ExtraItemsService.h"
#include "platform/di/Container.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/info/BoosterInfoComponents.h"
#include "skins/boosters/store/BoosterStoreComponents.h"
#include "skins/boosters/store/BoosterStoreSlotStateService.h"

namespace project {

void InstallBoosterStore(platform::di::Container& container) {
    container.Bind<brevok::Boosters::BoosterStoreSlotStateService>().AsSingle();
}

void RegisterBoosterStoreComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    // Slots and info popup register separately, so a template using both needs this whole function
    // to have run.
    brevok::Boosters::RegisterBoosterStoreComponents(registry, injectors);
    brevok::Boosters::RegisterBoosterInfoComponents(registry, injectors);
}

}  // namespace project
