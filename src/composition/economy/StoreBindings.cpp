#include "composition/economy/StoreBindings.h"

#include <string>

#include "economy/store/daily/DailySlotsInstaller.h"
#include "economy/store/daily/ui/DailySlotsUiComponents.h"
#include "economy/store/screen/IStoreBoosterInventory.h"
#include "economy/store/screen/StoreAssetInstaller.h"
#include "economy/store/screen/StoreScreenComponents.h"
#include "economy/store/ui/StoreUiComponents.h"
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
    explicit StoreBoosterInventory(brevok::Boosters::BoosterInventoryService& inventory) : _inventory(inventory) {}

    [[nodiscard]] bool HasAny() const override { return _inventory.HasAny(); }
    [[nodiscard]] int TotalAmount() const override { return _inventory.TotalAmount(); }
    [[nodiscard]] platform::Event<const std::string&, int>& AmountChanged() override {
        return _inventory.AmountChanged;
    }

private:
    brevok::Boosters::BoosterInventoryService& _inventory;
};

}  // namespace

void InstallStore(platform::di::Container& container, std::optional<std::uint64_t> runSeed) {
    container.BindInterfacesTo<StoreBoosterInventory>().AsSingle();
    brevok::Store::StoreAssetInstaller({}, [runSeed](platform::di::Container& c) {
        brevok::Store::DailySlotsInstaller(runSeed).InstallBindings(c);
        c.BindInterfacesTo<brevok::Skins::DailySlotsSkinsSource>().AsSingle();
    }).InstallBindings(container);
}

void RegisterStoreComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    brevok::Store::RegisterStoreUiComponents(registry, injectors);
    brevok::Store::RegisterStoreScreenComponents(registry, injectors);
    brevok::Store::RegisterDailySlotsUiComponents(registry, injectors);
    brevok::Skins::UIDailySlotSkinRewardWidget::Register(registry, injectors);
}

}  // namespace project
