/*
 * Drives the trigger trackers through what they listen to, such as currency spends, battle
 * results, album data and the clock, then reads their satisfied flag, their counters and the
 * values saved in the rig's store. A tracker is made from a config and the offer, started by the
 * test and fed by invoking the rig's events or by moving its clock. Saved keys start with the
 * offer's id, here "offer.starter.", followed by the trigger's own name. Values that must be seen
 * midway are copied into locals, so that the expectations at the end of a test compare states from
 * different moments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "economy/currencies/Currency.h"
#include "offers/trackers/OfferTrackersRig.h"
#include "offers/trackers/triggers/OfferTriggerAlbumEndingTracker.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "offers/trackers/triggers/OfferTriggerCurrencySpentTracker.h"
#include "offers/trackers/triggers/OfferTriggerLevelProgressionConsecutiveTracker.h"
#include "offers/trackers/triggers/OfferTriggerLevelProgressionTracker.h"
#include "support/LogCapture.h"

namespace brevok::OfferSystem {
namespace {

using Gameplays::EGameMode;
using offers_tests::OfferTrackersRig;

// Each test gets a fresh rig and one offer whose id, "starter", turns up in the store keys and log
// lines the tests look for.
class OfferTriggerTrackersTest : public ::testing::Test {
protected:
    // Level trackers take the win and loss events in their constructor, so they are built here and
    // not by the rig's Make. Setup comes before Load so that the tracker has its config and offer
    // when it loads. StartTracking is left to the test, because one test needs to see it throw.
    template <class TTracker, class TConfig>
    std::unique_ptr<TTracker> LevelTracker(std::shared_ptr<const TConfig> config) {
        auto tracker = std::make_unique<TTracker>(_rig.wins, _rig.losses);
        tracker->Setup(std::move(config), _offer);
        tracker->Load();
        return tracker;
    }

    // Must stay declared above _offer: members are initialised in declaration order and _offer's
    // initialiser calls into the rig.
    OfferTrackersRig _rig;
    OfferDefinition& _offer = _rig.MakeOffer("starter", {}, {});
};

TEST_F(OfferTriggerTrackersTest, SpendsAreCutToWholeUnitsAndAddUpToTheCount) {
    auto tracker = _rig.Make<OfferTriggerCurrencySpentTracker>(
        std::make_shared<const OfferTriggerCurrencySpentConfig>("Soft", 100), _offer);
    // Earned before tracking starts, and enough to cover both spends, which together take just
    // over 100 of the 500.
    ASSERT_TRUE(_rig.Currency("Soft").Earn(500));
    tracker->StartTracking();

    ASSERT_TRUE(_rig.Currency("Soft").Spend(60.7));
    const bool afterFirst = tracker->IsSatisfied();
    ASSERT_TRUE(_rig.Currency("Soft").Spend(40.9, true));

    EXPECT_FALSE(afterFirst);
    EXPECT_TRUE(tracker->IsSatisfied());
    EXPECT_EQ(_rig.Store().GetInt("offer.starter.currency_spend.spent_amount"), 100);
    EXPECT_EQ(_rig.Store().GetInt("offer.starter.currency_spend.is_satisfied"), 1);
}

// With a streak of 2 asked for, the count runs 1 after the win, 0 after the loss, 1 after the next
// win, still 1 after the PVP loss and 2 after the last win. A tracker that merely added up wins
// would already be satisfied at the third event.
TEST_F(OfferTriggerTrackersTest, AWinStreakCountsOnlyUnbrokenWins) {
    auto tracker = LevelTracker<OfferTriggerLevelProgressionConsecutiveTracker>(
        std::make_shared<const OfferTriggerLevelProgressionConsecutiveConfig>(
            EOfferLevelType::MAIN, 2, EOfferLevelProgressionAction::WIN));
    tracker->StartTracking();

    _rig.wins.Invoke(EGameMode::MAIN_SAGA);
    _rig.losses.Invoke(EGameMode::MAIN_SAGA);
    _rig.wins.Invoke(EGameMode::MAIN_SAGA);
    // A loss in a mode that the MAIN level type does not cover must leave the streak alone; if it
    // broke it, the last win would only bring the count back to 1.
    _rig.losses.Invoke(EGameMode::PVP);
    const bool afterWinLoseWin = tracker->IsSatisfied();
    const int streak = tracker->Count();
    _rig.wins.Invoke(EGameMode::MAIN_SAGA);

    EXPECT_FALSE(afterWinLoseWin);
    EXPECT_EQ(streak, 1);
    EXPECT_TRUE(tracker->IsSatisfied());
    EXPECT_EQ(_rig.Store().GetInt("offer.starter.level_progression_consecutive.count"), 2);
}

// One win would be enough for this config, so an unsatisfied tracker with a count of 0 shows that
// the bad level type stopped the win from being counted.
TEST_F(OfferTriggerTrackersTest, ALevelTypeOutOfRangeIsLoggedWithTheOfferAndTheBattleGoesOn) {
    auto tracker = LevelTracker<OfferTriggerLevelProgressionTracker>(
        std::make_shared<const OfferTriggerLevelProgressionConfig>(static_cast<EOfferLevelType>(99), 1,
                                                                   EOfferLevelProgressionAction::WIN));
    tracker->StartTracking();
    int laterListener = 0;
    // Subscribed after the tracker, so a count of 1 means the event carried on past the tracker's
    // error to the next listener.
    _rig.wins.Subscribe([&](EGameMode) { ++laterListener; });
    testing_support::LogCapture log;

    _rig.wins.Invoke(EGameMode::MAIN_SAGA);

    EXPECT_EQ(laterListener, 1);
    EXPECT_FALSE(tracker->IsSatisfied());
    EXPECT_EQ(tracker->Count(), 0);
    EXPECT_TRUE(log.Has(
        platform::LogLevel::Error,
        "OfferTriggerLevelProgressionTracker->OnResult: offer=starter, LevelType: 99 is no level type"));
}

// Setup and Load accept the bad action; the start is what rejects it. The wins event having no
// subscriber afterwards shows that a failed start leaves no half-connected tracker behind.
TEST_F(OfferTriggerTrackersTest, AnActionOutOfRangeFailsTheStartBeforeAnySubscription) {
    auto tracker = LevelTracker<OfferTriggerLevelProgressionTracker>(
        std::make_shared<const OfferTriggerLevelProgressionConfig>(
            EOfferLevelType::ANY, 1, static_cast<EOfferLevelProgressionAction>(7)));

    EXPECT_THROW(tracker->StartTracking(), std::out_of_range);
    EXPECT_FALSE(_rig.wins.HasSubscribers());
}

// The album ends in 30 hours and the lead time is 1440 minutes, or 24 hours, so the trigger is due
// after 6 hours. The clock is stopped at 359 minutes, where it must not have fired, and then at
// 360, where it must.
TEST_F(OfferTriggerTrackersTest, AlbumEndingFiresItsLeadTimeBeforeTheEndAndEndsTheOfferWithTheAlbum) {
    _rig.albums.running = true;
    _rig.albums.end = _rig.clock.now;
    // The end is both the start value and the output, so now becomes now plus 30 hours. The LL
    // suffix keeps the tick product in 64 bits.
    ASSERT_TRUE(_rig.albums.end.TryAddTicks(30LL * 3600 * app::DateTime::TicksPerSecond, _rig.albums.end));
    auto tracker = _rig.Make<OfferTriggerAlbumEndingTracker>(
        std::make_shared<const OfferTriggerAlbumEndingConfig>(1440), _offer);
    tracker->StartTracking();

    _rig.clock.AddMinutes(6 * 60 - 1);
    // Moving the clock runs nothing by itself; the steps let the countdown look at the new time.
    _rig.Step(3);
    const bool beforeSixHours = tracker->IsSatisfied();
    _rig.clock.AddMinutes(1);
    _rig.Step(2);

    EXPECT_FALSE(beforeSixHours);
    EXPECT_TRUE(tracker->IsSatisfied());
    EXPECT_FALSE(tracker->IsCountingDown());
    // The offer has to end at the album's own end, not at the moment the trigger fired.
    EXPECT_EQ(_offer.TimeDefinition().DurationEndTime(), _rig.albums.end);
}

// The rig's album is left as it was created, with none set running, and the start has to cope with
// that without throwing.
TEST_F(OfferTriggerTrackersTest, AlbumEndingWithoutAnAlbumStaysUnfiredAndCountsNothingDown) {
    auto tracker = _rig.Make<OfferTriggerAlbumEndingTracker>(
        std::make_shared<const OfferTriggerAlbumEndingConfig>(1440), _offer);

    tracker->StartTracking();

    EXPECT_FALSE(tracker->IsSatisfied());
    EXPECT_FALSE(tracker->IsCountingDown());
}

// The config's constructor accepts 0, so the value is only rejected when the tracker uses it. The
// failed start still leaves the tracker listening to album events: there the same problem becomes
// a warning that names the offer, and the event goes on to later listeners.
TEST_F(OfferTriggerTrackersTest, ALeadTimeBelowOneFailsTheStartAndIsLoggedWithTheOfferInAlbumEvents) {
    auto tracker = _rig.Make<OfferTriggerAlbumEndingTracker>(
        std::make_shared<const OfferTriggerAlbumEndingConfig>(0), _offer);
    EXPECT_THROW(tracker->StartTracking(), std::out_of_range);
    int laterListener = 0;
    _rig.albums.DataLoaded.Subscribe([&] { ++laterListener; });
    // Created after the failed start, so the warning found below can only come from the DataLoaded
    // event.
    testing_support::LogCapture log;

    _rig.albums.DataLoaded.Invoke();

    EXPECT_EQ(laterListener, 1);
    EXPECT_TRUE(
        log.AnyWarningContains("OfferTriggerAlbumEndingTracker->OnAlbumsChanged: offer=starter, "
                               "TimeBeforeEndMinutes: Album ending offer lead time must be positive."));
}

// Spending 30 of 100 leaves the flag false, so the reset has a counter to clear but no flag to
// change.
TEST_F(OfferTriggerTrackersTest, AResetZeroesTheCounterAndWritesAnUnchangedFlagNot) {
    auto tracker = _rig.Make<OfferTriggerCurrencySpentTracker>(
        std::make_shared<const OfferTriggerCurrencySpentConfig>("Soft", 100), _offer);
    ASSERT_TRUE(_rig.Currency("Soft").Earn(50));
    tracker->StartTracking();
    ASSERT_TRUE(_rig.Currency("Soft").Spend(30));
    int changes = 0;
    tracker->OnSatisfiedChanged.Subscribe([&](bool) { ++changes; });

    tracker->StopTracking();
    tracker->Reset();

    EXPECT_EQ(changes, 0);
    // The flag was false from start to finish, so neither the spend nor the reset may have created
    // its key.
    EXPECT_FALSE(_rig.Store().HasKey("offer.starter.currency_spend.is_satisfied"));
    // The default of -1 tells a stored 0 from a missing key, so this proves that the reset wrote
    // the zero.
    EXPECT_EQ(_rig.Store().GetInt("offer.starter.currency_spend.spent_amount", -1), 0);
    EXPECT_EQ(tracker->SpentAmount(), 0);
}

// The trigger would be due after 6 hours, as the album ends in 30 and the lead time is 24. Moving
// 7 hours on and stepping would fire it if the countdown had survived the reset.
TEST_F(OfferTriggerTrackersTest, AResetDuringTheAlbumCountdownCancelsIt) {
    _rig.albums.running = true;
    _rig.albums.end = _rig.clock.now;
    ASSERT_TRUE(_rig.albums.end.TryAddTicks(30LL * 3600 * app::DateTime::TicksPerSecond, _rig.albums.end));
    auto tracker = _rig.Make<OfferTriggerAlbumEndingTracker>(
        std::make_shared<const OfferTriggerAlbumEndingConfig>(1440), _offer);
    tracker->StartTracking();
    const bool countingBefore = tracker->IsCountingDown();

    tracker->Reset();
    _rig.clock.AddMinutes(7 * 60);
    _rig.Step(3);

    EXPECT_TRUE(countingBefore);
    EXPECT_FALSE(tracker->IsCountingDown());
    EXPECT_FALSE(tracker->IsSatisfied());
}

// The setter checks the range that the constructor used in the tests above lets through; 30 shows
// that a valid value is still stored.
TEST(OfferTriggerAlbumEndingConfigTest, TheSheetSetterRefusesALeadTimeBelowOne) {
    OfferTriggerAlbumEndingConfig config;
    EXPECT_THROW(config.SetValue(0), std::out_of_range);
    config.SetValue(30);
    EXPECT_EQ(config.TimeBeforeEndMinutes(), 30);
}

}  // namespace
}  // namespace brevok::OfferSystem
