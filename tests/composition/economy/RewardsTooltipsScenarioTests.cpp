// Tooltip rows of rewards in the composed game: each shows the reward's card icon and its amount,
// and a reward by level shows what its factor pays at the player's level; fragments named by a
// rarity show its card.
#include <gtest/gtest.h>

#include <string>

#include "composition/harness/ComposedGame.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsTooltipsDataProvider.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/di/Container.h"
#include "support/TempFolder.h"

namespace project::Rewards {
namespace {

TEST(RewardsTooltipsScenarioTest, RowsShowTheIconAndTheAmountPaidAtThePlayersLevel) {
    testing_support::TempFolder folder;
    harness::ComposedGame game(folder.Path(), {7, 1.0 / 60.0, 12, {}});
    game.Step();
    platform::di::Container& container = game.Container();
    const auto& tooltips = container.Resolve<RewardsTooltipsDataProvider>();
    const auto& icons = container.Resolve<RewardsIconsProvider>();
    const int perLevel = container.Resolve<ILevelRewardCalculator>().GetRewardWithFactor("Soft", 12, 3.0f);
    ASSERT_GT(perLevel, 0);

    const Dravik::Tooltips::TooltipData soft = tooltips.CreateRewardData(ERewardType::CURRENCY, "Soft", 250);
    const Dravik::Tooltips::TooltipData byLevel =
        tooltips.CreateRewardData(RewardEntityData{ERewardType::CURRENCY_BY_LEVEL, "Soft", 3, nullptr});
    const Dravik::Tooltips::TooltipData fragments =
        tooltips.CreateRewardData(ERewardType::SKIN_FRAGMENTS, "fighter_ranger", 4);

    EXPECT_FALSE(soft.Icon.empty());
    EXPECT_EQ(soft.Icon, icons.GetRewardIconSprite(ERewardType::CURRENCY, "Soft"));
    EXPECT_EQ(soft.Text, "250");
    EXPECT_EQ(byLevel.Icon, soft.Icon);
    EXPECT_EQ(byLevel.Text, std::to_string(perLevel));
    EXPECT_EQ(fragments.Icon, icons.GetRewardIconSprite(ERewardType::SKIN_FRAGMENTS, "fighter_ranger"));
    EXPECT_FALSE(fragments.Icon.empty());
    EXPECT_EQ(fragments.Text, "4");
    EXPECT_TRUE(soft.Term.empty());
    EXPECT_EQ(icons.GetRewardIconSprite(ERewardType::SKIN_FRAGMENTS, "EPIC"), "images/skins/card_epic.png")
        << "fragments of any skin of a rarity show that rarity's card";
}

}  // namespace
}  // namespace project::Rewards
