// The perks screen: where the list jumps and scrolls, which cells a refresh reaches, and the row
// positions the decorations follow.
#include <gtest/gtest.h>

#include "../PerksScreenRig.h"

namespace perks_tests {
namespace {

class PerksScreenTest : public ::testing::Test, public PerksScreenRig {};

// The content is 22 million units long: a float position there is good to about 2 units.
constexpr float Near = 2.0f;

TEST_F(PerksScreenTest, OpeningAtLevelOneJumpsSoThatRowOneSitsAtMidHeight) {
    perks.SetLevels(1, 1, 1);

    Show();

    // Item 99998 is row 1; row 0 is the cell just below it.
    EXPECT_NEAR(RowTop(1) + 0.5f * CellSize, 0.5f * ViewHeight, Near);
    EXPECT_NEAR(RowTop(0), 0.5f * ViewHeight + 0.5f * CellSize, Near);
    ASSERT_NE(CellOf(99998), nullptr);
    ASSERT_NE(CellOf(99999), nullptr);
    EXPECT_EQ(ColumnOf(0, EUpgradeType::Start)->ItemData().Level, 1);
    EXPECT_EQ(ColumnOf(1, EUpgradeType::Spawn)->ItemData().Level, 2);
    // Row 0 is the lowest row on screen, and its position is its cell's lower edge.
    EXPECT_EQ(groupPositions.GetFirstIndexOnScreen(), 0);
    const float viewBottom = scrollView->Viewport().WorldRect().min.y;
    EXPECT_NEAR(groupPositions.GetPositionAtIndex(0), viewBottom + ViewHeight - RowTop(0) - CellSize, Near);
}

TEST_F(PerksScreenTest, BuyingATypeAboveTheLowestLevelLeavesTheListWhereItIs) {
    perks.SetLevels(2, 1, 1);
    perks.Soft().Earn(100000.0);
    Show();
    const float opened = List().ScrollPosition();

    perks.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Spawn, ECostType::SOFT);
    Frame(30);

    ASSERT_EQ(perks.Levels(), (std::vector<int>{2, 2, 1}));
    EXPECT_FALSE(List().IsScrolling());
    EXPECT_FLOAT_EQ(List().ScrollPosition(), opened);
}

TEST_F(PerksScreenTest, BuyingTheLastLaggingTypeScrollsAnimatedToTheNewLowestRow) {
    perks.SetLevels(2, 2, 1);
    perks.Soft().Earn(100000.0);
    Show();

    perks.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Limit, ECostType::SOFT);
    const bool scrolling = List().IsScrolling();
    Frame(60);

    ASSERT_EQ(perks.Levels(), (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(scrolling);
    // The lowest level's next step is row 1; the row above it comes to mid-height.
    EXPECT_NEAR(RowTop(2) + 0.5f * CellSize, 0.5f * ViewHeight, Near);
}

TEST_F(PerksScreenTest, ARewardedAdRefreshesTheCellsOnlyWhileTheScreenShows) {
    perks.SetLevels(1, 1, 1);
    Show();
    perks.upgrades.Upgrade(EUpgradeType::Start, 1);

    controller.OnHidden();
    rewarded.loaded.Invoke();
    const bool boughtWhileHidden = ColumnOf(0, EUpgradeType::Start)->ItemData().IsBought;
    controller.OnShown();
    perks.upgrades.Upgrade(EUpgradeType::Spawn, 1);
    rewarded.loaded.Invoke();

    EXPECT_FALSE(boughtWhileHidden);
    EXPECT_TRUE(ColumnOf(0, EUpgradeType::Spawn)->ItemData().IsBought);
}

TEST_F(PerksScreenTest, ADisabledCellIsLeftOutOfRefreshesUntilEnabledAgain) {
    perks.SetLevels(1, 1, 1);
    Show();
    Perks::UIPerksScrollRectCell* cell = CellOf(99999);
    ASSERT_NE(cell, nullptr);
    perks.upgrades.Upgrade(EUpgradeType::Start, 1);

    cell->GetGameObject().SetActive(false);
    updater.UpdateCellsData();
    const bool refreshedWhileDisabled = ColumnOf(0, EUpgradeType::Start) != nullptr;
    cell->GetGameObject().SetActive(true);
    const bool staleAfterEnable = !ColumnOf(0, EUpgradeType::Start)->ItemData().IsBought;
    updater.UpdateCellsData();

    EXPECT_FALSE(refreshedWhileDisabled);
    EXPECT_TRUE(staleAfterEnable);
    EXPECT_TRUE(ColumnOf(0, EUpgradeType::Start)->ItemData().IsBought);
}

TEST_F(PerksScreenTest, TheLowestRowOnScreenIsReportedWhenItChanges) {
    perks.SetLevels(1, 1, 1);
    std::vector<int> reported;
    groupPositions.ScrollerIndexChanged.Subscribe([&](int row) { reported.push_back(row); });
    Show();
    reported.clear();

    view->JumpToIndex(Perks::PerkIndexCalculator::GetReversedIndex(40),
                      Perks::UIPerksScrollView::Alignment::Middle);
    Frame();

    // Row 40 centred in 1600: 3.6 rows show below it, the lowest of them partly (row 36).
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 36);
    EXPECT_EQ(groupPositions.GetFirstIndexOnScreen(), 36);
    EXPECT_NE(CellOf(Perks::PerkIndexCalculator::GetReversedIndex(36)), nullptr);
}

}  // namespace
}  // namespace perks_tests
