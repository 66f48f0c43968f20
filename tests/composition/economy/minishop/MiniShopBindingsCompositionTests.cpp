// The game's mini popups as composed: the shipped inventory config turns the mini shop on, so the
// one currency controller is the mini shop's, and the inventory's popups reach its shard popup.
#include <gtest/gtest.h>

#include "composition/support/HeadlessComposedApp.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "economy/minishop/MiniShopPopupController.h"
#include "platform/di/Container.h"
#include "skins/inventory/IInventoryMiniShopPopups.h"

namespace project {
namespace {

TEST(MiniShopBindingsCompositionTest, TheShippedGameInstallsTheMiniShopAndTheInventoryReachesItsShardPopup) {
    testing_support::HeadlessComposedApp game;
    platform::di::Container& container = game.Start();
    auto& currency = container.Resolve<brevok::MiniShop::IMiniShopPopupController>();
    EXPECT_NE(dynamic_cast<brevok::MiniShop::MiniShopPopupController*>(&currency), nullptr);
    EXPECT_TRUE(currency.IsAvailableForCurrency("soft"));
    EXPECT_TRUE(currency.IsAvailableForCurrency("Wheel_Spin")) << "the wheel's daily ticket claims serve it";

    auto& inventory = container.Resolve<brevok::Inventory::IInventoryMiniShopPopups>();
    EXPECT_TRUE(inventory.IsShardPopupAvailable());
}

}  // namespace
}  // namespace project
