// The leaderboard's decisions that do not need a scene: where a car stands on its lane, which idle
// animation a car picks, what the conductor does per case, and when the win screen's informer shows.
#include <array>
#include <set>

#include <gtest/gtest.h>

#include "pvp/region_rush/model/RegionRushRandom.h"
#include "pvp/region_rush/ui/cars/RegionRushIdleAnimations.h"
#include "pvp/region_rush/ui/cars/UIRegionRushLeaderboardEntityWidgets.h"
#include "pvp/region_rush/ui/leaderboard/UIRegionRushLeaderboardPopup.h"
#include "pvp/region_rush/ui/win_game/UIRegionRushWinGameInformer.h"

namespace brevok::RegionRush::UI {
namespace {

// The height is the free lane times level over max: 2 of 4 gives 500 * 0.5 = 250. Level 6 of 4
// stays at 500 instead of leaving the lane, and a stage of zero levels puts the car at the top
// rather than dividing by zero.
TEST(RegionRushLeaderboardView, CarHeightIsItsLevelOutOfTheStageClampedAtTheTop) {
    struct Case {
        int level;
        int max;
        float expected;
    };
    // A lane of 600 and a car of 100 leave 500 to drive.
    for (const Case& c : std::array<Case, 5>{
             {{0, 4, 0.0f}, {2, 4, 250.0f}, {4, 4, 500.0f}, {6, 4, 500.0f}, {1, 0, 500.0f}}}) {
        EXPECT_FLOAT_EQ(
            UIRegionRushLeaderboardEntityPositionWidget::LanePosition(c.level, c.max, 600.0f, 100.0f),
            c.expected)
            << "level " << c.level << " of " << c.max;
    }
}

TEST(RegionRushLeaderboardView, IdlePicksFollowTheWeights) {
    RegionRushRandom random(7);
    // The number after the name is the weight, followed by the smallest and largest show count.
    // With weights 0, 0 and 5 only honk can be drawn.
    const std::vector<RegionRushLeaderboardEntityAnimationData> weighted{
        {"bounce", 0, 1, 1}, {"tilt", 0, 1, 1}, {"honk", 5, 2, 3}};
    // Both ends of the range 2 to 3 have to turn up within the 200 draws, which shows that the
    // upper bound is included. The fixed seed keeps the outcome the same on each run.
    std::set<int> counts;
    for (int i = 0; i < 200; ++i) {
        const std::size_t picked = PickIdleAnimation(weighted, random);
        ASSERT_EQ(picked, 2u);
        counts.insert(DrawShowCount(weighted[picked], random));
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3}));

    // When all weights are zero there is nothing to draw from, and the pick falls back to the
    // first entry.
    const std::vector<RegionRushLeaderboardEntityAnimationData> none{{"bounce", 0, 1, 1}, {"tilt", 0, 1, 1}};
    EXPECT_EQ(PickIdleAnimation(none, random), 0u);
}

TEST(RegionRushLeaderboardView, ConductorPlaysCasesAToD) {
    struct Case {
        const char* name;
        bool collectable;
        bool untracked;
        RegionRushLeaderboardCase expected;
    };
    // The four rows cover every combination of the two inputs, so each situation the conductor can
    // meet has an expected answer.
    const std::array<Case, 4> cases{{
        {"A: levels won, stage running", false, true, {false, false, true, false}},
        {"B: the stage just completed", true, true, {false, true, true, true}},
        {"C: completed earlier, not claimed", true, false, {true, true, false, false}},
        {"D: neither", false, false, {false, false, false, false}},
    }};
    for (const Case& c : cases) {
        const RegionRushLeaderboardCase got = RegionRushLeaderboardCase::For(c.collectable, c.untracked);
        // The flags are compared one at a time, so a failure names both the case and the flag that
        // went wrong.
        EXPECT_EQ(got.ClaimAtShowStart, c.expected.ClaimAtShowStart) << c.name;
        EXPECT_EQ(got.HidePlayer, c.expected.HidePlayer) << c.name;
        EXPECT_EQ(got.DriveWhenShown, c.expected.DriveWhenShown) << c.name;
        EXPECT_EQ(got.ClaimAfterDrive, c.expected.ClaimAfterDrive) << c.name;
    }
}

TEST(RegionRushLeaderboardView, InformerShowsRunningWinsAndTheCompletingWinOnce) {
    using Informer = WinGame::UIRegionRushWinGameInformer;
    struct Case {
        const char* name;
        bool active, started, collectable;
        int shown, stage;
        bool expected;
    };
    // While a stage runs, each win shows the informer. Once rewards are collectable, the last
    // shown stage decides: shown 7 on stage 7 stays quiet, shown 7 on stage 8 shows again. Being
    // inactive overrules a started race, as the first row checks.
    const std::array<Case, 6> cases{{
        {"inactive", false, true, false, 0, 7, false},
        {"waiting for a start, nothing to collect", true, false, false, 0, 7, false},
        {"a win during the stage", true, true, false, 0, 7, true},
        {"the completing win", true, false, true, 0, 7, true},
        {"a later win before the claim", true, false, true, 7, 7, false},
        {"a new stage re-arms it", true, false, true, 7, 8, true},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(Informer::ShouldShow(c.active, c.started, c.collectable, c.shown, c.stage), c.expected)
            << c.name;
    }
}

}  // namespace
}  // namespace brevok::RegionRush::UI
