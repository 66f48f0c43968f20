#include "composition/core_upgrades/CoreUpgradesCardBindings.h"

#include "core_upgrades/core/cards/CoreUpgradeCardComponents.h"
#include "core_upgrades/core/cards/CoreUpgradesDataFactory.h"
#include "platform/di/Container.h"

namespace project {

void InstallCoreUpgradeCards(platform::di::Container& container) {
    container.Bind<brevok::CoreUpgrades::CoreUpgradesDataFactory>().AsSingle();
}

void RegisterCoreUpgradeCardsComponents(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    brevok::CoreUpgrades::RegisterCoreUpgradeCardComponents(registry, injectors);
}

}  // namespace project
