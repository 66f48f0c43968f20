// The leaderboard list's geometry: the pinned row kept d = 1/15 inside a 1000-unit viewport of
// 100-unit cells with two reuse margins, the scroll to the player taking one second plus the
// fraction travelled, the alignment of a league against the target, and the pinned row's step.
#include <gtest/gtest.h>

#include "pvp/matches/leaderboard_view/LeaderboardListLayout.h"

namespace brevok::Pvp::Leaderboards::UI {
namespace {

LeaderboardListLayout TenCellViewport(int count) {
    LeaderboardListLayout layout;
    layout.cellSize = 100.0f;
    layout.spacing = 0.0f;
    layout.reuseMarginCount = 2;
    layout.viewport = 1000.0f;
    layout.count = count;
    return layout;
}

TEST(LeaderboardListLayoutTest, ThePinnedRowStaysOneMarginInsideTheViewport) {
    const LeaderboardListLayout layout = TenCellViewport(100);
    const float d = 1.0f / 15.0f;
    struct Case {
        int index;
        float scrollPosition;
        float pinned;
    };
    const Case cases[] = {
        {0, 0.0f, d},             // row 0 in view, its middle half a cell down, inside the margin
        {1, 0.0f, 0.15f},         // in view
        {5, 0.0f, 0.55f},
        {0, 30.0f, d},            // scrolled far below the row: stuck to the top
        {60, 0.0f, 1.0f - d},     // far below the viewport: stuck to the bottom
        {9, 0.0f, 1.0f - d},      // the last row in view, its middle past the margin
        {41, 40.0f, 0.15f},
    };

    EXPECT_FLOAT_EQ(layout.PinMargin(), d);
    for (const Case& c : cases) {
        EXPECT_NEAR(layout.ClampPinned(layout.RowPosition(c.index, c.scrollPosition)), c.pinned, 1e-5f)
            << c.index << " at " << c.scrollPosition;
    }
}

TEST(LeaderboardListLayoutTest, TheScrollToThePlayerTakesOneSecondPlusTheFractionTravelled) {
    struct Case {
        int selected;
        int player;
        int count;
        float seconds;
    };
    const Case cases[] = {{0, 9, 10, 1.9f}, {9, 0, 10, 1.9f}, {4, 4, 10, 1.0f}, {-1, 29, 30, 2.0f}, {0, 0, 0, 1.0f}};

    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(LeaderboardListLayout::ScrollToPlayerDuration(c.selected, c.player, c.count), c.seconds)
            << c.selected << " to " << c.player << " of " << c.count;
    }
}

TEST(LeaderboardListLayoutTest, HigherLeaguesAreStackedAbove) {
    EXPECT_EQ(LeaderboardListLayout::AlignmentOf(1, 3), Alignment::Upper);
    EXPECT_EQ(LeaderboardListLayout::AlignmentOf(3, 1), Alignment::Lower);
    EXPECT_EQ(LeaderboardListLayout::AlignmentOf(2, 2), Alignment::Middle);
    EXPECT_FLOAT_EQ(LeaderboardListLayout::Normalized(Alignment::Upper), 0.0f);
    EXPECT_FLOAT_EQ(LeaderboardListLayout::Normalized(Alignment::Middle), 0.5f);
    EXPECT_FLOAT_EQ(LeaderboardListLayout::Normalized(Alignment::Lower), 1.0f);
}

TEST(LeaderboardListLayoutTest, AnAlignedRowSitsAtItsAlignmentUnlessTheContentEndsFirst) {
    const LeaderboardListLayout layout = TenCellViewport(30);
    struct Case {
        int index;
        Alignment alignment;
        float pinned;
    };
    const Case cases[] = {
        {15, Alignment::Upper, 0.05f},
        {15, Alignment::Middle, 0.5f},
        {15, Alignment::Lower, 0.95f},
        // Row 0 cannot come lower than the top; row 29 cannot rise above the bottom.
        {0, Alignment::Lower, 0.05f},
        {29, Alignment::Upper, 0.95f},
    };

    for (const Case& c : cases) {
        const float settled = layout.ScrollPositionFor(c.index, LeaderboardListLayout::Normalized(c.alignment));
        EXPECT_NEAR(layout.RowPosition(c.index, settled), c.pinned, 1e-5f) << c.index;
    }
}

TEST(LeaderboardListLayoutTest, AnAnimatedPinnedRowStepsAtMostTheFrameAndThenSnaps) {
    EXPECT_FLOAT_EQ(LeaderboardListLayout::StepToward(0.2f, 0.8f, 0.1f), 0.3f);
    EXPECT_FLOAT_EQ(LeaderboardListLayout::StepToward(0.8f, 0.2f, 0.1f), 0.7f);
    EXPECT_FLOAT_EQ(LeaderboardListLayout::StepToward(0.75f, 0.8f, 0.1f), 0.8f);
}

}  // namespace
}  // namespace brevok::Pvp::Leaderboards::UI
