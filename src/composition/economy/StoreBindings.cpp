/*
 * Assembles the store from its own installer, two callbacks that add the packs and the daily
 * slots, and the booster store, and registers the components for all of them. The badge adapter
 * keeps no count: it forwards reads and the change event to the booster inventory service, so both
 * sides see the same numbers.
 */
#include "composition/economy/StoreBindings.h"

#include <string>

#include "composition/skins/BoosterStoreBindings.h"
#include "economy/store/daily/DailySlotsInstaller.h"
#include "economy/store/daily/ui/DailySlotsUiComponents.h"
#include "economy/store/packs/StorePacksComponents.h"
#include "economy/store/packs/StorePacksInstaller.h"
#include "economy/store/screen/IStoreBoosterInventory.h"
#include "economy/store/screen/StoreAssetInstaller.h"
#include "economy/store/screen/StoreScreenComponents.h"
#include "economy/store/ui/StoreUiComponents.h"
#include "monetization/purchases/ui/PurchasesUiComponents.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/store/DailySlotsSkinsSource.h"
#include "skins/store/UIDailySlotSkinRewardWidget.h"

namespace project {
namespace {

// The badges read the held boosters of the skins' inventory.
class StoreBoosterInventory final : public brevok::Store::IStoreBoosterInventory {
public:
    using Interfaces = platform::di::Interfaces<brevok::Store::IStoreBoosterInventory>;
    using Inject = platform::di::Inject<brevok::Boosters::BoosterInventoryService&>;
    explicit StoreBoosterInventory(brevok::Boosters::BoosterInventoryService& inventory)
        : _inventory(inventory) {}

    [[nodiscard]] bool HasAny() const override { return _inventory.HasAny(); }
    [[nodiscard]] int TotalAmount() const override { return _inventory.TotalAmount(); }
    // Hands out the service's own event by reference, so a subscription made through this adapter
    // sits on the service and has to be ended with the id that event gave.
    [[nodiscard]] platform::Event<const std::string&, int>& AmountChanged() override {
        return _inventory.AmountChanged;
    }

private:
    brevok::Boosters::BoosterInventoryService& _inventory;
};

}  // namespace

void InstallStore(platform::di::Container& container, std::optional<std::uint64_t> runSeed) {
    container.BindInterfacesTo<StoreBoosterInventory>().AsSingle();
    // The packs and the daily slots go in as callbacks, and each binds into the container it is
    // passed. runSeed is captured by value, so the callback does not depend on this function's
    // frame.
    brevok::Store::StoreAssetInstaller(
        [](platform::di::Container& store) { brevok::Store::StorePacksInstaller().InstallBindings(store); },
        [runSeed](platform::di::Container& store) {
            brevok::Store::DailySlotsInstaller(runSeed).InstallBindings(store);
            // Bound next to the daily slots' installer, so the skins' source goes wherever the
            // slots go.
            store.BindInterfacesTo<brevok::Skins::DailySlotsSkinsSource>().AsSingle();
        })
        .InstallBindings(container);
    InstallBoosterStore(container);
}

void RegisterStoreComponents(platform::ComponentRegistry& registry,
                             platform::di::ComponentInjectors& injectors) {
    brevok::Store::RegisterStoreUiComponents(registry, injectors);
    brevok::Store::RegisterStoreScreenComponents(registry, injectors);
    brevok::Store::RegisterStorePacksComponents(registry, injectors);
    // Takes the registry alone; the other registrations here also need the injectors.
    Quenby::Purchases::UI::RegisterPurchasesUiComponents(registry);
    brevok::Store::RegisterDailySlotsUiComponents(registry, injectors);
    RegisterBoosterStoreComponents(registry, injectors);
    brevok::Skins::UIDailySlotSkinRewardWidget::Register(registry, injectors);
}

}  // namespace project
