// The battle pass in the main menu. Its services live in a container of their own, a child of the
// one the module is installed in, made and started the first time the menu asks for one of them (the
// menu's parts, the popup, the queue's window): by then start-up has applied the balance sheet, so
// the catalogue the services copy holds the season definitions. The services the menu's parts and
// popups take are bound in the parent from that child, and the window "battle_pass_season_end" joins
// the parent's windows queue through a stand-in that reaches the child's window when the queue asks.
#pragma once

#include "menu/shell/ModuleInstallers.h"

namespace platform::di {
class Container;
}

namespace brevok::BattlePass {

class BattlePassAssetInstaller final : public Menu::BaseMainMenuModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    // The battle pass's services, in this order: season, progress, rewards, premium, presentation
    // (stars context, levels and snapshot factories, screen controller, popup service), analytics.
    static void InstallServices(platform::di::Container& container);
};

}  // namespace brevok::BattlePass
