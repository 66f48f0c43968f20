// The boosters in the composed game: the shipped definitions, placements and booster icons are
// bound, the game starts with no opening screen bound (an opening then fails and takes nothing),
// a held booster's cards are granted in place of the booster, and the inventory's badges hear
// every booster opened.
#include <gtest/gtest.h>

#include "composition/support/ComposedCampaign.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/store/ISettingsStore.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterController.h"
#include "skins/boosters/BoosterGenerator.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/inventory/InventoryBoosterEvents.h"

namespace project {
namespace {

using brevok::Boosters::BoosterConfig;
using composition_testing::ComposedCampaign;

TEST(BoostersCompositionTest, TheShippedBoostersOpenInTheGameAndTheInventoryHearsThem) {
    ComposedCampaign game(3);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& container = game.Container();
    auto& configurator = container.Resolve<brevok::Boosters::BoosterConfigurator>();
    auto& controller = container.Resolve<brevok::Boosters::BoosterController>();
    auto& inventory = container.Resolve<brevok::Boosters::BoosterInventoryService>();
    auto& store = container.Resolve<platform::ISettingsStore>();

    const BoosterConfig* pvp = nullptr;
    ASSERT_TRUE(
        configurator.TryGetBoosterConfigByPlacement(brevok::Boosters::EBoosterPlacement::PVP_LEVEL_WIN, pvp));
    EXPECT_EQ(pvp->Id(), "booster_1");
    EXPECT_EQ(container.Resolve<Rewards::RewardsIconsProvider>().GetRewardIconSprite(
                  Rewards::ERewardType::SKINS_BOOSTER, "booster_2"),
              "images/boosters/gold_icon.png");

    inventory.Add("booster_1", 1);
    EXPECT_FALSE(controller.OpenStored("booster_1"));
    EXPECT_FALSE(controller.IsOpening());
    EXPECT_EQ(inventory.GetAmount("booster_1"), 1);

    std::vector<std::unique_ptr<brevok::Boosters::BoosterCardInfo>> cards;
    ASSERT_TRUE(container.Resolve<brevok::Boosters::BoosterGenerator>().GrantOpening(*pvp, 1, true, cards));
    EXPECT_GE(cards.size(), 3u);
    EXPECT_EQ(inventory.GetAmount("booster_1"), 0);
    EXPECT_NE(store.GetString("pity_timer.state.booster_1"), "");

    int heard = 0;
    container.Resolve<brevok::Inventory::InventoryBoosterEvents>().BoosterOpened.Subscribe([&] { ++heard; });
    controller.BoosterOpened.Invoke();
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace project
