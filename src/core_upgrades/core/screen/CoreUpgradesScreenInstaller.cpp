/*
 * Adds two single-instance bindings to the container: the screen's controller and the manager of
 * the reward markers.
 */
#include "core_upgrades/core/screen/CoreUpgradesScreenInstaller.h"

#include "core_upgrades/core/ads/CoreUpgradesAdsModeController.h"
#include "core_upgrades/core/bar/CoreUpgradesRewardEntityManager.h"
#include "core_upgrades/core/cards/CoreUpgradesDataFactory.h"
#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/gate/CoreUpgradesExternalEventsGate.h"
#include "core_upgrades/core/model/CoreUpgradesService.h"
#include "core_upgrades/core/screen/CoreUpgradesViewController.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/di/Container.h"
#include "platform/ui/UiSystem.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::CoreUpgrades {

void CoreUpgradesScreenInstaller::InstallBindings(platform::di::Container& container) {
    // NonLazy creates the controller even if nothing asks for it, so its wait for the configs does
    // not depend on the menu scene having made a view. The view receives it as
    // ICoreUpgradesViewHost.
    container.BindInterfacesTo<CoreUpgradesViewController>().AsSingle().NonLazy();
    container.Bind<CoreUpgradesRewardEntityManager>().AsSingle();
}

}  // namespace brevok::CoreUpgrades
