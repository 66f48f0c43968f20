// The connection lines: which blocks are spawned for the rows on screen, how far each block's
// line is filled for the levels, and its fill animation.
#include <gtest/gtest.h>

#include "../PerksScreenRig.h"
#include "core_upgrades/perks/connections/PerkConnectionProgressController.h"
#include "core_upgrades/perks/connections/UIPerksConnectionController.h"
#include "core_upgrades/perks/connections/UIPerksConnections.h"
#include "platform/di/ObjectContext.h"

namespace perks_tests {
namespace {

using Perks::UIPerksConnections;

TEST(UIPerksConnectionsBlocksTest, BlocksFollowTheLowestRowAndTheRowsOnScreen) {
    struct Case {
        int first;
        int cells;
        std::vector<int> starts;
    };
    // First row 7 with 9 rows on screen: blocks at 6 and 12 (18 lies above row 16).
    const Case cases[] = {{7, 9, {6, 12}}, {13, 9, {12, 18}}, {0, 8, {0, 6}}, {12, 5, {12}}};
    for (const Case& c : cases) {
        EXPECT_EQ(UIPerksConnections::BlockStartsFor(c.first, c.cells), c.starts) << c.first;
    }
    // Scrolling to first row 13 drops the block at 6 and keeps 12.
    EXPECT_FALSE(UIPerksConnections::IsOnScreen(6, 13, 9));
    EXPECT_TRUE(UIPerksConnections::IsOnScreen(12, 13, 9));
    EXPECT_TRUE(UIPerksConnections::IsOnScreen(6, 7, 9));
    EXPECT_FALSE(UIPerksConnections::IsOnScreen(18, 7, 9));
}

// The Start line's blocks on the screen rig, from the shipped block template.
class PerkConnectionsTest : public ::testing::Test, public PerksScreenRig {
protected:
    void SetUp() override {
        platform::GameObject& node = _scene.CreateObject("start_line", &_canvas.GetGameObject());
        platform::RectTransform::Of(node).SetSizeDelta({1080.0f, ViewHeight});
        connections = &node.AddComponent<UIPerksConnections>();
        connections->_perkConnectionTemplate = "ui/perks/connection_start";
        container.Inject(*connections);
    }
    void TearDown() override { platform::DestroyImmediate(connections->GetGameObject()); }

    [[nodiscard]] Perks::PerkConnectionProgressController& ProgressOf(int start) const {
        Perks::UIPerksConnectionController* block = connections->FindBlock(start);
        EXPECT_NE(block, nullptr) << start;
        return *block->Progress();
    }

    UIPerksConnections* connections = nullptr;
};

TEST_F(PerkConnectionsTest, TheScreenSpawnsTheBlocksOnScreenAndScrollingReturnsTheOthers) {
    perks.SetLevels(1, 1, 1);

    Show();
    const std::vector<int> shown = connections->BlockFirstIndexes();
    view->JumpToIndex(Perks::PerkIndexCalculator::GetReversedIndex(40),
                      Perks::UIPerksScrollView::Alignment::Middle);
    Frame();

    // Rows 0 to 8 show at first; row 40 centred shows rows 36 to 44.
    EXPECT_EQ(shown, (std::vector<int>{0, 6}));
    EXPECT_EQ(connections->BlockFirstIndexes(), (std::vector<int>{36, 42}));
    EXPECT_EQ(connections->FindBlock(0), nullptr);
    EXPECT_EQ(connections->FindBlock(36)->FirstIndexInBlock(), 36);
}

TEST_F(PerkConnectionsTest, TheLineStopsAtABlockerUntilEveryTypeHasPassedIt) {
    struct Case {
        std::vector<int> levels;
        float firstBlock;
        float secondBlock;
    };
    // Start at 6 beside types at 5: its next step is the blocker row 5, so 5/6 of the first block.
    const Case cases[] = {{{1, 1, 1}, 0.0f, 0.0f},
                          {{3, 1, 1}, 2.0f / 6.0f, 0.0f},
                          {{6, 5, 5}, 5.0f / 6.0f, 0.0f},
                          {{6, 6, 6}, 1.0f, 0.0f},
                          {{8, 6, 6}, 1.0f, 2.0f / 6.0f}};
    for (const Case& c : cases) {
        perks.SetLevels(c.levels[0], c.levels[1], c.levels[2]);
        Show();

        EXPECT_FLOAT_EQ(ProgressOf(0).CurrentProgress(), c.firstBlock) << c.levels[0];
        EXPECT_FLOAT_EQ(ProgressOf(6).CurrentProgress(), c.secondBlock) << c.levels[0];
    }
}

TEST_F(PerkConnectionsTest, APurchaseFillsTheLineOverTheAnimationAndAnEqualOneChangesNothing) {
    perks.SetLevels(2, 1, 1);
    perks.Soft().Earn(100000.0);
    Show();
    std::vector<float> reported;
    ProgressOf(0).ProgressChanged.Subscribe([&](float progress) { reported.push_back(progress); });

    // Spawn's step leaves the Start line where it is.
    perks.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Spawn, ECostType::SOFT);
    const bool spawnMoved = !reported.empty();
    perks.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Start, ECostType::SOFT);
    Frame(3);
    const float midway = ProgressOf(0).CurrentProgress();
    // A second step while the fill runs restarts it from where it is.
    perks.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Start, ECostType::SOFT);
    const float restartedFrom = reported.back();
    Frame(60);

    EXPECT_FALSE(spawnMoved);
    EXPECT_GT(midway, 1.0f / 6.0f);
    EXPECT_LT(midway, 2.0f / 6.0f);
    EXPECT_FLOAT_EQ(restartedFrom, midway);
    EXPECT_FLOAT_EQ(ProgressOf(0).CurrentProgress(), 3.0f / 6.0f);
    EXPECT_FALSE(ProgressOf(0).IsAnimating());
}

TEST_F(PerkConnectionsTest, TheFilledPartGrowsWithTheProgressOverTheBlockRows) {
    perks.SetLevels(4, 1, 1);
    Show();
    Frame();

    platform::GameObject* block =
        connections->FindBlock(0) != nullptr ? &connections->FindBlock(0)->GetGameObject() : nullptr;
    ASSERT_NE(block, nullptr);
    const auto& active = platform::RectTransform::Of(*block->Find("line/segment/active"));
    const auto& inactive = platform::RectTransform::Of(*block->Find("line/segment/inactive"));
    // Six rows of 220; Start's next step is row 3, so half of it is filled.
    EXPECT_NEAR(inactive.Size().y, 6 * CellSize, 0.5f);
    EXPECT_NEAR(active.Size().y, 3 * CellSize, 0.5f);
    // It starts in the middle of row 0.
    EXPECT_NEAR(active.WorldRect().min.y, groupPositions.GetPositionAtIndex(0) + 0.5f * CellSize, 2.0f);
}

}  // namespace
}  // namespace perks_tests
