/*
 * Draws the dev tool page twice with scripted input, once to choose the emulated outcome and once
 * to press the restore button. The facade is shared with a full GameRun, so the chosen emulation
 * is proved by a real grant and not just by the stored state.
 */
#include "monetization/purchases/game/PurchasesDevTool.h"

#include <gtest/gtest.h>

#include "monetization/purchases/game/IapGameFakes.h"
#include "support/RecordingDevToolGui.h"

namespace iap_game_tests {
namespace {

using Quenby::Purchases::Wrappers::Emulation::EEmulationState;

TEST(PurchasesDevToolTest, ThePageSetsTheEmulationThatAPurchaseThenGoesThroughAndRestores) {
    testing_support::SaveCountingStore settings;
    purchases_tests::ScriptedStore store;
    store.AddProduct("hard_80", EProductType::Consumable, EProductPayoutType::Currency, "Hard", 80.0);
    GameRun game(settings, store);
    game.Start();
    game.run.Connect();
    brevok::IAPs::PurchasesDevTool page(nullptr, game.run.facade);

    testing_support::RecordingDevToolGui success;
    // Choosing entry 1 must give SUCCESS, so this also pins the order of the page's list.
    success.select = 1;
    page.DrawGUI(success);
    ASSERT_EQ(game.run.facade.Emulation().EmulationState(), EEmulationState::SUCCESS);
    ASSERT_TRUE(game.run.facade.InitializePurchase("hard_80", "store"));
    // No order was delivered by the test; the grant comes from the emulated purchase within
    // InitializePurchase.
    EXPECT_EQ(settings.GetInt("granted.Hard"), 80);
    EXPECT_TRUE(store.bought.empty()) << "the store is not asked while emulating";

    // A second recorder, so that this draw carries the button press and not the earlier selection.
    testing_support::RecordingDevToolGui restore;
    restore.clicks = {brevok::IAPs::PurchasesDevTool::RestoreButton};
    page.DrawGUI(restore);
    // Stays true because the store's finish event is never raised here.
    EXPECT_TRUE(game.run.facade.IsRestoring());
    EXPECT_EQ(store.restores, 1);
}

}  // namespace
}  // namespace iap_game_tests
