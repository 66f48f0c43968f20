// The drone's services in the main menu, all single: the activator (eager, so the remote switch is
// read at start-up), the definitions and their queue, the daily count and the times, the show
// chain (display controller, presenter, popup controller, rewards, analytics, sound), the lifecycle
// with its eligibility and menu controller, and the view provider the menu's drone view attaches
// to. The configs come from RoamingBonusConfigsAssetInstaller. With the developer panel it also
// binds the "EVENTS/Roaming Bonus" page.
#pragma once

#include "menu/shell/ModuleInstallers.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::RoamingBonus {

class RoamingBonusAssetInstaller final : public Menu::BaseMainMenuModuleInstaller {
public:
    explicit RoamingBonusAssetInstaller(bool devPanel) : _devPanel(devPanel) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    bool _devPanel = false;
};

// The drone's view, entity, drone mover and popup parts, for templates.
void RegisterRoamingBonusComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace brevok::RoamingBonus
