/*
 * Makes the screen's components known by calling each class's own static Register with the same
 * registry and injectors; what a template can name and fill in is decided inside those calls.
 */
#include "core_upgrades/core/screen/CoreUpgradesScreenComponents.h"

#include "core_upgrades/core/bar/UICoreUpgradeRewardEntity.h"
#include "core_upgrades/core/bar/UICoreUpgradesProgressBarController.h"
#include "core_upgrades/core/bar/UICoreUpgradesProgressView.h"
#include "core_upgrades/core/bar/UICoreUpgradesRankController.h"
#include "core_upgrades/core/bar/UICoreUpgradesRewardController.h"
#include "core_upgrades/core/menu/UICoreUpgradesMenuTemplateChanger.h"
#include "core_upgrades/core/menu/UICoreUpgradesNotifierUpdater.h"
#include "core_upgrades/core/menu/UICoreUpgradesStatPresenter.h"
#include "core_upgrades/core/screen/UICoreUpgradesView.h"
#include "core_upgrades/core/screen/UITooltipUIButtonListener.h"

namespace brevok::CoreUpgrades {

// A component class added to the screen needs its own line here and its header above.
// UICoreUpgradesView, for one, registers under its class name and ties template fields such as
// "cardPresenters" to its members, so renaming a field there means changing the templates as well.
void RegisterCoreUpgradesScreenComponents(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    UICoreUpgradesView::Register(registry, injectors);
    External::UITooltipUIButtonListener::Register(registry, injectors);
    UICoreUpgradesProgressBarController::Register(registry, injectors);
    UICoreUpgradesProgressView::Register(registry, injectors);
    UICoreUpgradesRankController::Register(registry, injectors);
    UICoreUpgradesRewardController::Register(registry, injectors);
    UICoreUpgradeRewardEntity::Register(registry, injectors);
    UICoreUpgradesStatPresenter::Register(registry, injectors);
    UICoreUpgradesNotifierUpdater::Register(registry, injectors);
    UICoreUpgradesMenuTemplateChanger::Register(registry, injectors);
}

}  // namespace brevok::CoreUpgrades
