/*
 * Checks when a single offer target counts as satisfied, one tracker type at a time and without
 * the controllers that group them. A test builds its own rig, takes a tracker from Make, which has
 * already set it up and loaded its saved flag, and calls StartTracking, which evaluates the target
 * at once. Changes then reach the tracker through the rig's currencies, levels and albums. Results
 * are read from IsSatisfied and, for currencies, also from the flag saved in the store, so
 * anything seeded there must be written before Make.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/currencies/Currency.h"
#include "offers/trackers/OfferTrackersRig.h"
#include "offers/trackers/targets/OfferTargetAlbumActiveTracker.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "offers/trackers/targets/OfferTargetCurrencyAmountTracker.h"
#include "offers/trackers/targets/OfferTargetMainLevelTracker.h"
#include "offers/trackers/targets/OfferTargetMinClientVersionTracker.h"
#include "support/LogCapture.h"

namespace brevok::OfferSystem {
namespace {

using offers_tests::OfferTrackersRig;

// The held amount loses its fraction before the comparison: 99.9 counts as 99 and misses a minimum
// of 100, 0.9 counts as 0 and fits a maximum of 0, and 5.5 equals 5. The operator NONE holds for
// nothing, not even 0 against 0.
TEST(OfferTargetCurrencyAmountTrackerTest, ComparesTheWholeAmountHeldByItsOperator) {
    struct Case {
        EOfferEqualityOperator op;
        int amount;
        double held;
        bool holds;
    };
    const Case cases[] = {
        {EOfferEqualityOperator::MIN, 100, 99.9, false}, {EOfferEqualityOperator::MIN, 100, 100.0, true},
        {EOfferEqualityOperator::MAX, 0, 0.9, true},     {EOfferEqualityOperator::MAX, 0, 1.0, false},
        {EOfferEqualityOperator::EQUAL, 5, 5.5, true},   {EOfferEqualityOperator::NONE, 0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << EOfferEqualityOperatorName(c.op) << " " << c.amount << " with " << c.held);
        // A new rig for each case, so that neither the balance nor the saved flag carries over.
        OfferTrackersRig rig;
        auto config = std::make_shared<OfferTargetCurrencyAmountConfig>("Soft", c.amount, c.op);
        OfferDefinition& offer = rig.MakeOffer("starter", {config}, {});
        ASSERT_TRUE(rig.Currency("Soft").Earn(c.held));
        // The cast is needed because Make deduces its config type from a shared_ptr to const, and
        // template deduction does not apply the conversion from a non-const one.
        auto tracker = rig.Make<OfferTargetCurrencyAmountTracker>(
            std::shared_ptr<const OfferTargetCurrencyAmountConfig>(config), offer);

        tracker->StartTracking();

        EXPECT_EQ(tracker->IsSatisfied(), c.holds);
        EXPECT_EQ(rig.Store().GetInt("offer.starter.currency_amount.is_satisfied"), c.holds ? 1 : 0);
    }
}

TEST(OfferTargetCurrencyAmountTrackerTest, FollowsTheCurrencyWhileTrackedOnly) {
    OfferTrackersRig rig;
    auto config =
        std::make_shared<const OfferTargetCurrencyAmountConfig>("Soft", 100, EOfferEqualityOperator::MIN);
    // The offer carries no conditions of its own, as the tracker gets its config directly from
    // Make.
    OfferDefinition& offer = rig.MakeOffer("starter", {}, {});
    auto tracker = rig.Make<OfferTargetCurrencyAmountTracker>(config, offer);
    tracker->StartTracking();

    ASSERT_TRUE(rig.Currency("Soft").Earn(100));
    const bool afterEarn = tracker->IsSatisfied();
    tracker->StopTracking();
    // The balance falls to 50, below the minimum of 100, but tracking has stopped, so the target
    // keeps its last answer.
    ASSERT_TRUE(rig.Currency("Soft").Spend(50));

    EXPECT_TRUE(afterEarn);
    EXPECT_TRUE(tracker->IsSatisfied());
}

TEST(OfferTargetCurrencyAmountTrackerTest, ACurrencyIdThatNamesNoCurrencyLeavesTheTargetUnsatisfied) {
    OfferTrackersRig rig;
    // A satisfied flag left from before. Starting must clear it in both the tracker and the store,
    // or the offer would keep a target that can no longer be checked.
    rig.Store().SetInt("offer.starter.currency_amount.is_satisfied", 1);
    // A minimum of 0 would hold for any balance, so the target can fail only because "Gold" is not
    // among the rig's currencies.
    auto config =
        std::make_shared<const OfferTargetCurrencyAmountConfig>("Gold", 0, EOfferEqualityOperator::MIN);
    OfferDefinition& offer = rig.MakeOffer("starter", {}, {});
    auto tracker = rig.Make<OfferTargetCurrencyAmountTracker>(config, offer);
    testing_support::LogCapture log;

    tracker->StartTracking();

    EXPECT_FALSE(tracker->IsSatisfied());
    EXPECT_EQ(rig.Store().GetInt("offer.starter.currency_amount.is_satisfied"), 0);
    EXPECT_TRUE(log.AnyWarningContains(
        "OfferTargetCurrencyAmountTracker->InternalStartTracking: offer=starter, currency 'Gold'"));
}

// Versions compare part by part from the left: "1.3" beats "1.2.9" at the second part. Where one
// version runs out of parts it is the lower, so an app at "1.2" does not meet "1.2.0".
TEST(OfferTargetMinClientVersionTrackerTest, AMissingVersionPartRanksBelowAPresentOne) {
    struct Case {
        const char* app;
        const char* minimum;
        bool holds;
    };
    const Case cases[] = {
        {"1.2", "1.2.0", false}, {"1.2.0", "1.2", true}, {"1.3", "1.2.9", true}, {"1.2.0", "1.2.0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "app " << c.app << ", minimum " << c.minimum);
        // The version goes in through the constructor because the rig binds it and starts its
        // container there.
        OfferTrackersRig rig(c.app);
        OfferDefinition& offer = rig.MakeOffer("starter", {}, {});
        auto tracker = rig.Make<OfferTargetMinClientVersionTracker>(
            std::make_shared<const OfferTargetMinClientVersionConfig>(c.minimum), offer);

        tracker->StartTracking();

        EXPECT_EQ(tracker->IsSatisfied(), c.holds);
    }
}

TEST(OfferTargetMinClientVersionTrackerTest, AMinimumThatIsNoVersionFailsTheStartAndShowsAsText) {
    OfferTrackersRig rig;
    OfferDefinition& offer = rig.MakeOffer("starter", {}, {});
    auto tracker = rig.Make<OfferTargetMinClientVersionTracker>(
        std::make_shared<const OfferTargetMinClientVersionConfig>("1.x"), offer);

    // Making the tracker accepts the bad text; it is StartTracking that parses it and throws. The
    // debug info must still work afterwards and show the text as it was given.
    EXPECT_THROW(tracker->StartTracking(), std::invalid_argument);
    EXPECT_EQ(tracker->GetDebugInfo(), "MinVersion: '1.x' (not a version)");
}

TEST(OfferTargetMainLevelTrackerTest, EqualHoldsForOneLevelAndIsLostAtTheNext) {
    OfferTrackersRig rig;
    // Set directly, without an event, since nothing is listening yet; StartTracking reads the
    // current level itself.
    rig.levels.level = 3;
    OfferDefinition& offer = rig.MakeOffer("starter", {}, {});
    auto tracker = rig.Make<OfferTargetMainLevelTracker>(
        std::make_shared<const OfferTargetMainLevelConfig>(3, EOfferEqualityOperator::EQUAL), offer);
    tracker->StartTracking();
    const bool atThree = tracker->IsSatisfied();

    // Goes through Set, which raises the change event. At level 4 the equality with 3 fails, so a
    // satisfied target can be lost again.
    rig.levels.Set(4);

    EXPECT_TRUE(atThree);
    EXPECT_FALSE(tracker->IsSatisfied());
}

TEST(OfferTargetAlbumActiveTrackerTest, FollowsTheRunningAlbumAtEveryAlbumEvent) {
    OfferTrackersRig rig;
    OfferDefinition& offer = rig.MakeOffer("starter", {}, {});
    // Wants no album to be running, so it is the exact opposite of the second tracker and both can
    // be checked against the same event.
    auto between = rig.Make<OfferTargetAlbumActiveTracker>(
        std::make_shared<const OfferTargetAlbumActiveConfig>(false), offer);
    auto during = rig.Make<OfferTargetAlbumActiveTracker>(
        std::make_shared<const OfferTargetAlbumActiveConfig>(true), offer);
    between->StartTracking();
    during->StartTracking();
    const bool betweenWithoutAlbum = between->IsSatisfied();
    const bool duringWithoutAlbum = during->IsSatisfied();

    rig.albums.running = true;
    // Must lie after the rig's clock, which starts on 1 June 2026 at 10:00, or the fake reports no
    // album even with running set.
    rig.albums.end = app::DateTime::FromParts(2026, 6, 3);
    // Setting the fields tells no one; the trackers look at the album again when this event
    // arrives, so it has to come last.
    rig.albums.DataUpdated.Invoke(true);

    EXPECT_TRUE(betweenWithoutAlbum);
    EXPECT_FALSE(duringWithoutAlbum);
    EXPECT_FALSE(between->IsSatisfied());
    EXPECT_TRUE(during->IsSatisfied());
}

}  // namespace
}  // namespace brevok::OfferSystem
