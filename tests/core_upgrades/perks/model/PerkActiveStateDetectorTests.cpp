// Whether perks show: hidden for all by default, always, or hidden only for players who had
// upgrades on their first start with perks.
#include "core_upgrades/perks/model/PerkActiveStateDetector.h"

#include <gtest/gtest.h>

#include <vector>

#include "core_upgrades/perks/PerksTestRig.h"

namespace perks_tests {
namespace {

using Perks::PerkActiveStateDetector;

// A start of the game on the same saved store: a fresh detector.
bool StartAndHideForOld(PerksRig& rig, std::vector<bool>* raised = nullptr) {
    // Only the saved store and the levels outlive this function, so whatever a later call
    // remembers must have come from the store.
    PerkActiveStateDetector detector(rig.store, rig.upgrades);
    detector.Initialize();
    // Subscribing after Initialize leaves its first value out, so the list holds only what the
    // policy for old players raised.
    if (raised != nullptr) {
        detector.ShouldShowPerksChanged.Subscribe([raised](bool value) { raised->push_back(value); });
    }
    detector.HideForOldPlayers();
    return detector.ShouldShowPerks();
}

TEST(PerkActiveStateDetectorTest, StartsHiddenForAllAndEveryPolicyRaisesItsValue) {
    PerksRig rig;
    PerkActiveStateDetector detector(rig.store, rig.upgrades);
    std::vector<bool> raised;
    // Here the subscription comes before Initialize, which is why the expected list begins with
    // its false.
    detector.ShouldShowPerksChanged.Subscribe([&raised](bool value) { raised.push_back(value); });

    detector.Initialize();
    EXPECT_FALSE(detector.ShouldShowPerks());
    detector.AlwaysShowPerks();
    EXPECT_TRUE(detector.ShouldShowPerks());
    detector.HideForAllPlayers();

    EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
    // Showing always and hiding for all save nothing; the first start is recorded only by the
    // policy for old players.
    EXPECT_FALSE(rig.store.HasKey(PerkActiveStateDetector::IS_FIRST_GAME_WITH_PERKS_KEY));
}

TEST(PerkActiveStateDetectorTest, ANewPlayerKeepsSeeingPerksAfterUpgrading) {
    PerksRig rig;
    std::vector<bool> raised;
    EXPECT_TRUE(StartAndHideForOld(rig, &raised));
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    EXPECT_EQ(rig.store.GetInt(PerkActiveStateDetector::IS_FIRST_GAME_WITH_PERKS_KEY), 1);
    EXPECT_EQ(rig.store.GetInt(PerkActiveStateDetector::HAS_UPGRADED_STATS_ON_START_KEY), 0);

    rig.SetLevels(4, 2, 3);
    // The count is taken after the levels are set, so saves made by that do not matter. The two
    // later starts must add none.
    const int commits = rig.store.saves;

    // The levels are now above 1, but the saved 0 decides, so the player still counts as new.
    EXPECT_TRUE(StartAndHideForOld(rig));
    EXPECT_TRUE(StartAndHideForOld(rig));
    EXPECT_EQ(rig.store.saves, commits);
}

TEST(PerkActiveStateDetectorTest, APlayerWithUpgradesOnTheFirstStartWithPerksNeverSeesThem) {
    PerksRig rig;
    // One type above level 1 is enough to count as a player with upgrades.
    rig.SetLevels(1, 2, 1);
    const int commits = rig.store.saves;

    EXPECT_FALSE(StartAndHideForOld(rig));
    // Both keys are written under a single save.
    EXPECT_EQ(rig.store.saves, commits + 1);
    EXPECT_EQ(rig.store.GetInt(PerkActiveStateDetector::HAS_UPGRADED_STATS_ON_START_KEY), 1);
    EXPECT_EQ(rig.store.GetInt(PerkActiveStateDetector::IS_FIRST_GAME_WITH_PERKS_KEY), 1);

    EXPECT_FALSE(StartAndHideForOld(rig));
}

}  // namespace
}  // namespace perks_tests
