/*
 * Connects the core-upgrade cards in two separate steps, one for the container and one for the
 * component registry and injectors. Neither calls the other, so the composition has to run both.
 */
#include "composition/core_upgrades/CoreUpgradesCardBindings.h"

#include "battle/meta/MetaController.h"
#include "core_upgrades/core/ads/CoreUpgradesAdsModeController.h"
#include "core_upgrades/core/cards/CoreUpgradeCardComponents.h"
#include "core_upgrades/core/cards/CoreUpgradesDataFactory.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/model/CoreUpgradesStageEvaluator.h"
#include "platform/di/Container.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"

namespace project {

void InstallCoreUpgradeCards(platform::di::Container& container) {
    // The factory is not made here, so the services it needs may be bound before or after this
    // call, as long as they are there at first use.
    container.Bind<brevok::CoreUpgrades::CoreUpgradesDataFactory>().AsSingle();
}

void RegisterCoreUpgradeCardsComponents(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    brevok::CoreUpgrades::RegisterCoreUpgradeCardComponents(registry, injectors);
}

}  // namespace project
