// Takes the player to a battle: "game/main_saga" selects the MAIN tab at once, "game/pvp" starts a
// PvP level (which selects its own tab). Either ends NAVIGATE at once. Main thread only.
#pragma once

#include "economy/minishop/IMiniShopSourceNavigationHandler.h"
#include "platform/di/Inject.h"

namespace brevok::BottomMenu {
class BottomMenuTabsController;
}

namespace brevok::Gameplays {
class GameStarterService;
}

namespace brevok::MiniShop {

class MiniShopGameNavigationHandler final : public IMiniShopSourceNavigationHandler {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceNavigationHandler>;
    using Inject =
        platform::di::Inject<BottomMenu::BottomMenuTabsController&, Gameplays::GameStarterService&>;
    MiniShopGameNavigationHandler(BottomMenu::BottomMenuTabsController& tabs,
                                  Gameplays::GameStarterService& starter)
        : _tabs(tabs), _gameStarter(starter) {}
    MiniShopGameNavigationHandler(const MiniShopGameNavigationHandler&) = delete;
    MiniShopGameNavigationHandler& operator=(const MiniShopGameNavigationHandler&) = delete;

    [[nodiscard]] const std::vector<std::string>& SourceIds() const override;
    platform::Task<app::EUIFlowExitReason> NavigateAsync(MiniShopSourceData data) override;

private:
    BottomMenu::BottomMenuTabsController& _tabs;
    Gameplays::GameStarterService& _gameStarter;
};

}  // namespace brevok::MiniShop
