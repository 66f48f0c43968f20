// Rows built from the player's levels: the gate, targets, bought and locked steps, blocker states,
// prices and availability, the list's order, and rows refreshed in place without allocating.
#include "core_upgrades/perks/model/PerksFactory.h"

#include <gtest/gtest.h>

#include "core_upgrades/perks/PerksTestRig.h"
#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "support/AllocationCounter.h"

namespace perks_tests {
namespace {

using Perks::PerkItemData;
using Perks::PerksBlockerData;
using Perks::PerksGroupData;

// A type missing from the row is reported here, and the test goes on with a default item. Blocker
// rows hold no perks, so this is meant for step rows only.
PerkItemData PerkOf(const PerksGroupData& row, EUpgradeType type) {
    PerkItemData item;
    EXPECT_TRUE(row.TryGetPerkItemData(type, item)) << static_cast<int>(type);
    return item;
}

TEST(PerksFactoryTest, TheGateOpensOnlyWhenEveryTypeHasPassedTheBlocker) {
    struct Case {
        int start, spawn, limit;
        int gate;
        bool blocked;
        bool startPassed, spawnPassed, limitPassed;
    };
    // A type has passed blocker row 5 once it reaches level 6. In the second case Start alone has,
    // so the gate stays at 5; in the third all have, and it moves on to 11.
    const Case cases[] = {
        {1, 1, 1, 5, true, false, false, false},
        {6, 5, 5, 5, true, true, false, false},
        {6, 6, 6, 11, false, true, true, true},
    };
    for (const Case& c : cases) {
        PerksRig rig;
        rig.SetLevels(c.start, c.spawn, c.limit);

        EXPECT_EQ(rig.provider.GetNextBlockerIndex(), c.gate);
        PerksBlockerData blocker;
        ASSERT_TRUE(rig.rows.Create(5).TryGetPerksBlockerData(blocker));
        EXPECT_EQ(blocker.IsBlocked, c.blocked) << c.start << c.spawn << c.limit;
        EXPECT_EQ(blocker.FullyUpgradedTypes.Get(EUpgradeType::Start), c.startPassed);
        EXPECT_EQ(blocker.FullyUpgradedTypes.Get(EUpgradeType::Spawn), c.spawnPassed);
        EXPECT_EQ(blocker.FullyUpgradedTypes.Get(EUpgradeType::Limit), c.limitPassed);
        // All three types are listed whether they have passed or not, so the count is 3 even in
        // the first case, where each flag is false.
        EXPECT_EQ(blocker.FullyUpgradedTypes.Count(), 3);
        EXPECT_EQ(rig.rows.Create(5).PerkCount(), 0);
    }
}

TEST(PerksFactoryTest, AtLevelOneRowZeroIsEveryTypesTargetAndTheRowsAboveAreLocked) {
    PerksRig rig;
    for (EUpgradeType type : Perks::PerksConstants::TYPES) {
        const PerkItemData first = PerkOf(rig.rows.Create(0), type);
        EXPECT_TRUE(first.IsTargetToUnlock);
        EXPECT_FALSE(first.IsBought);
        EXPECT_EQ(first.Level, 1);
        // Rows 1 to 4 are the remaining steps under the first blocker, which is row 5 and has no
        // perks to ask for.
        for (int row = 1; row <= 4; ++row) {
            const PerkItemData locked = PerkOf(rig.rows.Create(row), type);
            // There is no flag for locked: a perk is locked when it is neither the target nor
            // bought.
            EXPECT_FALSE(locked.IsTargetToUnlock || locked.IsBought) << row;
        }
    }
}

TEST(PerksFactoryTest, AStepAboveTheClosedGateIsNoTargetAndBoughtStepsShowAsBought) {
    PerksRig rig;
    rig.SetLevels(6, 5, 5);

    // Row 6 is the step of level 6, which Start would buy next, but Spawn and Limit at 5 keep the
    // gate closed at row 5. Row 4 is the step of level 5: behind Start, and just the next one for
    // Spawn.
    const PerksGroupData row6 = rig.rows.Create(6);
    EXPECT_FALSE(PerkOf(row6, EUpgradeType::Start).IsTargetToUnlock);
    EXPECT_EQ(PerkOf(row6, EUpgradeType::Start).Level, 6);
    EXPECT_TRUE(PerkOf(rig.rows.Create(4), EUpgradeType::Start).IsBought);
    EXPECT_TRUE(PerkOf(rig.rows.Create(4), EUpgradeType::Spawn).IsTargetToUnlock);
    EXPECT_FALSE(PerkOf(rig.rows.Create(4), EUpgradeType::Spawn).IsBought);
}

TEST(PerksFactoryTest, APerkCarriesThePriceOfItsLevelTheValueAfterItAndWhatCanPayForIt) {
    PerksRig rig;
    rig.SetLevels(3, 1, 1);
    const int price = rig.upgrades.GetUpgradeCost(EUpgradeType::Start, 3);
    // A free step could be paid from an empty balance, and the check with one Soft too few would
    // then mean nothing.
    ASSERT_GT(price, 0);
    rig.Soft().Earn(price);
    rig.ads.interstitialAvailable = true;

    // Row 2 is the step of level 3. It carries the price paid at level 3 but the value reached by
    // paying it, which is that of level 4.
    const PerkItemData start = PerkOf(rig.rows.Create(2), EUpgradeType::Start);
    EXPECT_FLOAT_EQ(start.SoftPrice, static_cast<float>(price));
    EXPECT_FLOAT_EQ(start.StatValue, rig.upgrades.GetPlayerUpgradeValue(EUpgradeType::Start, 4));
    EXPECT_TRUE(start.IsTargetToUnlock);
    EXPECT_TRUE(start.IsUpgradeBySoftAvailable);
    EXPECT_TRUE(start.IsUpgradeByAdsAvailable);

    // One Soft less than the price is already too little, and the ad is taken away as well, so
    // both ways of paying close together.
    rig.Soft().Spend(1);
    rig.ads.interstitialAvailable = false;
    const PerkItemData short1 = PerkOf(rig.rows.Create(2), EUpgradeType::Start);
    EXPECT_FALSE(short1.IsUpgradeBySoftAvailable);
    EXPECT_FALSE(short1.IsUpgradeByAdsAvailable);
}

TEST(PerksFactoryTest, TheListReadsTheTopRowFirstAndRowZeroLast) {
    PerksRig rig;
    EXPECT_EQ(rig.list.Count(), 100000);
    // Item 0 is row 99999, the step of level 83334, while the last item is row 0 with level 1.
    EXPECT_EQ(PerkOf(rig.list.Get(0), EUpgradeType::Start).Level, 83334);
    EXPECT_EQ(PerkOf(rig.list.Get(99999), EUpgradeType::Start).Level, 1);
    EXPECT_TRUE(PerkOf(rig.list.Get(99999), EUpgradeType::Limit).IsTargetToUnlock);
    PerksBlockerData blocker;
    // Item 99994 is row 5, the first blocker.
    EXPECT_TRUE(rig.list.Get(99999 - 5).TryGetPerksBlockerData(blocker));

    int read = 0;
    for (const PerksGroupData& row : rig.list) {
        (void)row;
        // Leaving after three rows shows that the list can be walked from the start without going
        // through all 100000.
        if (++read == 3) {
            break;
        }
    }
    EXPECT_EQ(read, 3);
}

TEST(PerksFactoryTest, RefillingARowInPlaceAllocatesNothing) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "no allocation counter in this build";
    }
    PerksRig rig;
    // The same row object is filled again and again, so whatever storage it holds can be reused
    // from one item to the next.
    PerksGroupData row;
    auto sweep = [&] {
        // The first loop covers rows 0 to 98 and the second the top hundred rows. Both cross
        // blocker rows, so the row object keeps changing between perks and a blocker, which must
        // not allocate either.
        for (int item = 99999; item > 99900; --item) {
            rig.list.Fill(item, row);
        }
        for (int item = 0; item < 100; ++item) {
            rig.list.Fill(item, row);
        }
    };
    // The first pass reads each level's values once (the upgrade curves keep them per level).
    sweep();

    EXPECT_EQ(testing_support::CountAllocations(sweep), 0u);
}

}  // namespace
}  // namespace perks_tests
