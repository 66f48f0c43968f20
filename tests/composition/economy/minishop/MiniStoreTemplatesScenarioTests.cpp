// The shipped mini store popups in the built game: each currency's popup shows that currency's
// store group with its items, ready to buy, and its close button ends the popup with CANCEL.
#include <gtest/gtest.h>

#include <string>

#include "app/types/EUIFlowExitReason.h"
#include "composition/harness/ComposedGame.h"
#include "composition/harness/FingerScenarioTest.h"
#include "economy/minishop/MiniStorePopupController.h"
#include "economy/minishop/MiniStoresRemoteConfig.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/async/Task.h"
#include "support/TaskValue.h"

namespace brevok::MiniShop {
namespace {

class MiniStoreTemplatesScenarioTest : public project::harness::FingerScenarioTest {
protected:
    void SetUp() override {
        Start(project::harness::ComposedGame::Settings{3, 1.0 / 60.0, 2, {}});
        for (const char* path :
             {"GdprCanvas/GDPRWindow/panel/accept", "ConsentFormCanvas/ConsentForm/panel/accept_all"}) {
            ASSERT_TRUE(TapWhenShown(path)) << path;
        }
        ASSERT_TRUE(StepUntil([this] { return Ready("MenuCanvas/MainMenu/play"); }, 60.0));
    }
};

TEST_F(MiniStoreTemplatesScenarioTest, EachCurrencysPopupShowsItsGroupAndClosesWithCancel) {
    struct Case {
        const char* currency;
        const char* firstItem;
    };
    const Case cases[] = {
        {"Soft", "MenuCanvas/Popups/SoftMiniStorePopup/panel/groups/Soft/items/soft_pack_1/buy"},
        {"Hard", "MenuCanvas/Popups/HardMiniStorePopup/panel/groups/Hard/items/hard_pack_1/buy"},
    };
    platform::di::Container& container = _game->Container();
    MiniStorePopupController controller(container.Resolve<Menu::IGamePopupDiSpawnService>(),
                                        container.Resolve<MiniStoresRemoteConfig>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        platform::Task<app::EUIFlowExitReason> task = controller.ShowCurrencyPopupAsync(c.currency);
        ASSERT_TRUE(StepUntil([&] { return Ready(c.firstItem); }, 5.0));
        const std::string close =
            std::string("MenuCanvas/Popups/") + c.currency + "MiniStorePopup/panel/close";
        ASSERT_TRUE(TapWhenShown(close.c_str()));
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 5.0));
        EXPECT_EQ(testing_support::ValueOf(task), app::EUIFlowExitReason::CANCEL);
    }
    // The supply group stays hidden while the supply currency is off, but its popup still opens.
    platform::Task<app::EUIFlowExitReason> supply = controller.ShowCurrencyPopupAsync("supply");
    ASSERT_TRUE(TapWhenShown("MenuCanvas/Popups/SupplyMiniStorePopup/panel/close"));
    ASSERT_TRUE(StepUntil([&] { return supply.IsCompleted(); }, 5.0));
}

}  // namespace
}  // namespace brevok::MiniShop
