/*
 * Registers the store's configs and purchase event with the container. The whole config is built
 * once from the installer's copy, and each group is then served as a reference into that one
 * object, so a balance set through a group also shows in the whole config.
 */
#include "economy/store/StoreItemsConfigAssetInstaller.h"

#include <memory>

#include "economy/store/StoreAnalytics.h"
#include "platform/di/Container.h"
#include "services/analytics/core/Analytic.h"

namespace brevok::Store {
namespace {

template <class TGroup>
void BindGroup(platform::di::Container& container, TGroup& (StoreItemsConfig::*group)()) {
    container.Bind<TGroup>()
        .FromMethod([group](platform::di::Container& c) -> TGroup& {
            // Resolving a group resolves the whole config first, and the accessor then returns the
            // member inside it. Returning by value here would split the two.
            return (c.Resolve<StoreItemsConfig>().*group)();
        })
        .AsSingle();
}

}  // namespace

void StoreItemsConfigAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<StoreItemsConfig>()
        .FromFactory([config = _storeItemsConfig](platform::di::Container&) {
            return std::make_unique<StoreItemsConfig>(config);
        })
        .AsSingle();
    container.Bind<ExtraItemsConfig>()
        .FromFactory([config = _extraItemsConfig](platform::di::Container&) {
            return std::make_unique<ExtraItemsConfig>(config);
        })
        .AsSingle();
    BindGroup(container, &StoreItemsConfig::StarterPacks);
    BindGroup(container, &StoreItemsConfig::DailySlots);
    BindGroup(container, &StoreItemsConfig::Boosters);
    BindGroup(container, &StoreItemsConfig::HardPacks);
    BindGroup(container, &StoreItemsConfig::SoftPacks);
    BindGroup(container, &StoreItemsConfig::SkipitPacks);
    BindGroup(container, &StoreItemsConfig::SupplyPacks);
    BindGroup(container, &StoreItemsConfig::Consumables);
    container.Bind<StoreAnalytics>().AsSingle();
}

}  // namespace brevok::Store
