/*
 * Starts the battle flow that matches the source id, with one handler serving two ids. The id in
 * the data picks the branch, and either branch ends with the same exit reason without waiting for
 * the battle.
 */
#include "economy/minishop/MiniShopGameNavigationHandler.h"

#include <stdexcept>

#include "battle/start/GameStarterService.h"
#include "economy/minishop/MiniShopSourceActionKeys.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"
#include "platform/core/Text.h"

namespace brevok::MiniShop {

const std::vector<std::string>& MiniShopGameNavigationHandler::SourceIds() const {
    static const std::vector<std::string> ids{std::string(MiniShopSourceActionKeys::GameMainSaga),
                                              std::string(MiniShopSourceActionKeys::GamePvp)};
    return ids;
}

platform::Task<app::EUIFlowExitReason> MiniShopGameNavigationHandler::NavigateAsync(MiniShopSourceData data) {
    // Ids are compared ignoring case, so "Game/Main_Saga" also selects this branch.
    if (platform::EqualsIgnoringCase(data.SourceId, MiniShopSourceActionKeys::GameMainSaga)) {
        _tabs.SetCurrentTab(BottomMenu::ENavigationMenuTab::MAIN, true);
    } else if (platform::EqualsIgnoringCase(data.SourceId, MiniShopSourceActionKeys::GamePvp)) {
        _gameStarter.StartPvpLevel();
    } else {
        // Reached only for an id that SourceIds does not list; an id added there needs its own
        // branch here too.
        throw std::invalid_argument("Source " + data.SourceId + " is not supported");
    }
    co_return app::EUIFlowExitReason::NAVIGATE;
}

}  // namespace brevok::MiniShop
