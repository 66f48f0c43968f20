/*
 * Drives season starts, season ends and restarts through a BattlePassRig and checks the state, the
 * wallet and the popups that follow. Most tests start the rig, call Unlock to get season 1, move
 * the fake clock and then let either the ordered window or the watcher notice that the season is
 * over. The rig's clock, save store and popup recorder stand between test and services, so the
 * time, the saved data and the shown rewards are all in the test's hands. Start has to come before
 * any service is asked for, and saved data has to go in through the rig's constructor.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/time/DateTimeExtensions.h"
#include "menu/shell/IOrderedShowWindow.h"
#include "quests/battle_pass/claims/BattlePassRewardsService.h"
#include "quests/battle_pass/premium/BattlePassPremiumActivationService.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/progress/BattlePassRuntimeRepository.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"
#include "quests/battle_pass/season/BattlePassPopupSeasonChangeWatcher.h"
#include "quests/battle_pass/season/BattlePassPopupService.h"
#include "quests/battle_pass/support/BattlePassRig.h"
#include "support/LogCapture.h"

namespace {

using namespace brevok::BattlePass;
using battle_pass_tests::BattlePassRig;

// Turns UTC ticks into the serialized form, so a failed check prints a readable time instead of a
// tick count.
std::string Text(std::int64_t ticks) {
    return app::DateTimeExtensions::ToSerializableString(app::DateTime(ticks, app::DateTimeKind::Utc));
}

// The season-end step is reached through the general window interface here, the same way for the
// question ShouldShowWindow and the request RequestShowWindow.
brevok::Menu::IOrderedShowWindow& Window(BattlePassRig& rig) {
    return rig.Get<brevok::Menu::IOrderedShowWindow>();
}

TEST(BattlePassSeasonChangeTest, TheFirstSeasonStartsQuietlyOnceThePassUnlocks) {
    BattlePassRig rig;
    rig.Start();
    auto& state = rig.Get<BattlePassStateService>();
    bool available = false;
    rig.Get<BattlePassAvailabilityService>().AvailabilityChanged.Subscribe(
        [&](bool value) { available = value; });
    // Level 2 alone is not enough: Unlock sets the same level and also activates the daily quests,
    // and only after that is there a season.
    rig.economy.level.Set(2);
    EXPECT_FALSE(state.HasSeason());

    rig.Unlock();

    EXPECT_EQ(state.SeasonNumber(), 1);
    EXPECT_EQ(Text(state.SeasonStartUtcTicks()), "2026-03-15 10:00:00Z");
    // The default season lasts 28 days to the hour: 15 March 10:00 plus 28 days is 12 April 10:00.
    EXPECT_EQ(Text(state.SeasonEndUtcTicks()), "2026-04-12 10:00:00Z");
    EXPECT_TRUE(available);
    // A first season has no predecessor to pay out, so neither a reward popup nor a window request
    // may come from it.
    EXPECT_TRUE(rig.popup.shown.empty());
    EXPECT_FALSE(Window(rig).ShouldShowWindow("main_menu"));
}

TEST(BattlePassSeasonChangeTest, TheRemoteSwitchGatesTheFirstSeasonAndTheAvailability) {
    BattlePassRig rig;
    rig.Start();
    rig.SetRemoteEnabled(false);
    rig.Unlock();
    EXPECT_FALSE(rig.Get<BattlePassStateService>().HasSeason());

    rig.SetRemoteEnabled(true);
    EXPECT_FALSE(rig.Get<BattlePassStateService>().HasSeason()) << "a remote change alone starts nothing";
    // A level change makes the pass look at the remote switch again; here it finds the switch on
    // and starts the season.
    rig.economy.level.Set(3);
    ASSERT_TRUE(rig.Get<BattlePassAvailabilityService>().IsAvailable());
    rig.SetRemoteEnabled(false);
    // Availability is kept from the last evaluation, so switching off changes nothing until the
    // level moves to 4 below.
    EXPECT_TRUE(rig.Get<BattlePassAvailabilityService>().IsAvailable());
    rig.economy.level.Set(4);

    EXPECT_FALSE(rig.Get<BattlePassAvailabilityService>().IsAvailable());
    // Switching the pass off hides it but keeps the running season.
    EXPECT_EQ(rig.Get<BattlePassStateService>().SeasonNumber(), 1);
}

TEST(BattlePassSeasonChangeTest, AnEndedSeasonGrantsWhatWasClaimableAndStartsTheNextAtZero) {
    BattlePassRig rig;
    rig.Start();
    rig.Unlock();
    // 120 points reach level 2, so after the claim of level 1 exactly one free reward is left over
    // for the season end.
    rig.Get<BattlePassPointsService>().SetPoints(120);
    rig.Get<BattlePassRewardsService>().Claim(1, EBattlePassTrack::Free);
    const int soft = rig.Soft();
    const int hard = rig.Hard();
    // Drops whatever the manual claim showed, so the size check below counts the season-end popup
    // alone.
    rig.popup.shown.clear();
    // Almost three weeks after the end on 12 April, which lets the test tell the old end from the
    // moment of discovery.
    rig.utc.Set(2026, 5, 2, 8);
    bool completed = false;

    ASSERT_TRUE(Window(rig).ShouldShowWindow("main_menu"));
    Window(rig).RequestShowWindow([&] { completed = true; }, "main_menu");
    // The request reports back through its callback, so the rig is stepped before the result is
    // read.
    rig.Step(3);

    EXPECT_TRUE(completed);
    // Level 2's free reward was still claimable; premium rewards without premium are lost.
    EXPECT_EQ(rig.Soft(), soft + 20);
    EXPECT_EQ(rig.Hard(), hard);
    ASSERT_EQ(rig.popup.shown.size(), 1u);
    EXPECT_EQ(rig.popup.shown[0].localization.TitleLocalizedString, "battle_pass_season_end_title");
    EXPECT_EQ(rig.popup.shown[0].localization.TitleParameters.at("VALUE"), "1");
    auto& state = rig.Get<BattlePassStateService>();
    EXPECT_EQ(state.SeasonNumber(), 2);
    EXPECT_EQ(state.Points(), 0);
    EXPECT_TRUE(state.GetClaimedLevels(EBattlePassTrack::Free).empty());
    // The new season starts when it is found, not at the old end.
    EXPECT_EQ(Text(state.SeasonStartUtcTicks()), "2026-05-02 08:00:00Z");
    // Season 2 is now running, so asking again must not offer the window a second time.
    EXPECT_FALSE(Window(rig).ShouldShowWindow("main_menu"));
}

TEST(BattlePassSeasonChangeTest, ASeasonEndWithNothingClaimableShowsNothing) {
    BattlePassRig rig;
    rig.Start();
    rig.Unlock();
    // Level 1 is reached at 0 points, so this claim takes the one free reward the player could
    // still have.
    rig.Get<BattlePassRewardsService>().Claim(1, EBattlePassTrack::Free);
    rig.popup.shown.clear();
    // Exactly the end of season 1: the end itself no longer belongs to the season.
    rig.utc.Set(2026, 4, 12, 10);
    bool completed = false;

    Window(rig).RequestShowWindow([&] { completed = true; }, "main_menu");
    rig.Step(3);

    // The callback must run even though no popup was shown, or a caller waiting for its turn to
    // end would hang.
    EXPECT_TRUE(completed);
    EXPECT_TRUE(rig.popup.shown.empty());
    EXPECT_EQ(rig.Get<BattlePassStateService>().SeasonNumber(), 2);
}

// A kill right after the season-end grant (before or while its popup shows) restarts from the one
// commit that held the rewards and the next season together: nothing is granted twice, nothing shows.
TEST(BattlePassSeasonChangeTest, TheSeasonEndGrantAndTheNextSeasonAreOneCommit) {
    BattlePassRig rig;
    rig.Start();
    rig.Unlock();
    rig.Get<BattlePassPremiumActivationService>().ActivatePremium();
    // 100 points are just enough for level 2, and with premium on both tracks owe levels 1 and 2:
    // 10 + 20 Soft and 1 + 2 Hard.
    rig.Get<BattlePassPointsService>().SetPoints(100);
    rig.utc.Set(2026, 4, 20);
    // Keeps the reward popup open, so the request cannot run through to its end while the first
    // save is being caught.
    rig.popup.completeAtOnce = false;
    std::optional<battle_pass_tests::Committed> firstCommit;
    // Copies the first save alone; later ones are ignored, because the test is about what a kill
    // right after that save leaves behind.
    rig.store.onSave = [&] {
        if (!firstCommit) {
            firstCommit = rig.store.committed;
        }
    };
    const int soft = rig.Soft();
    const int hard = rig.Hard();
    Window(rig).RequestShowWindow([] {}, "main_menu");
    // The hook refers to firstCommit, which is destroyed before rig, so it is taken off before any
    // later save could use it.
    rig.store.onSave = nullptr;
    ASSERT_TRUE(firstCommit.has_value());

    // A second rig built from the caught save plays the restarted game; its clock is set before
    // Start so that the services wake on the same day.
    BattlePassRig restarted({}, *firstCommit);
    restarted.utc.Set(2026, 4, 20);
    restarted.Start();
    restarted.Unlock();

    // The wallet was read before the grant, so one grant gives exactly this sum; a second one
    // would add another 30 Soft.
    EXPECT_EQ(restarted.Soft(), soft + 10 + 20);
    EXPECT_EQ(restarted.Hard(), hard + 1 + 2);
    EXPECT_EQ(restarted.Get<BattlePassStateService>().SeasonNumber(), 2);
    EXPECT_FALSE(Window(restarted).ShouldShowWindow("main_menu"));
}

TEST(BattlePassSeasonChangeTest, ASavedSeasonTheCatalogueLacksStartsAfreshGrantingNothing) {
    BattlePassRuntimeData saved;
    saved.SeasonDefinitionId = "retired";
    saved.SeasonNumber = 3;
    // The end lies far ahead of the rig's clock, so it is the unknown definition, not the time,
    // that ends this season.
    saved.SeasonEndUtcTicks = app::DateTime::FromParts(2026, 12, 1).Ticks();
    saved.Points = 400;
    saved.ClaimedFreeTrackLevels = {1};
    // Created before the rig, so messages logged while the save is loaded are counted too.
    testing_support::LogCapture log;
    BattlePassRig rig({}, {{BattlePassRuntimeRepository::SaveKey, saved.Save()}});
    rig.Start();
    const int soft = rig.Soft();

    EXPECT_FALSE(rig.Get<BattlePassCurrentSeasonProvider>().HasSeason());
    EXPECT_FALSE(rig.Get<BattlePassAvailabilityService>().IsAvailable());
    rig.Unlock();

    EXPECT_EQ(log.Count(platform::LogLevel::Error, "'retired'"), 1);
    auto& state = rig.Get<BattlePassStateService>();
    EXPECT_EQ(state.SeasonDefinitionId(), "bp");
    // Numbering goes on from the saved 3, although points and claims are dropped.
    EXPECT_EQ(state.SeasonNumber(), 4);
    EXPECT_EQ(state.Points(), 0);
    EXPECT_EQ(rig.Soft(), soft);
    EXPECT_TRUE(rig.Get<BattlePassAvailabilityService>().IsAvailable());
}

TEST(BattlePassSeasonChangeTest, TheWatcherChangesTheSeasonAtItsEndWhileThePopupIsOpen) {
    BattlePassRig rig;
    rig.Start();
    rig.Unlock();
    auto& watcher = rig.Get<BattlePassPopupSeasonChangeWatcher>();
    watcher.Start();
    // The second Start must be harmless: one Stop below still has to end the watching.
    watcher.Start();
    rig.Step(5);
    EXPECT_EQ(rig.Get<BattlePassStateService>().SeasonNumber(), 1);

    rig.utc.Set(2026, 4, 12, 10);
    rig.Step(3);
    EXPECT_EQ(rig.Get<BattlePassStateService>().SeasonNumber(), 2);
    // Season 2 would end on 10 May, so a watcher still at work would move on to season 3 here.
    rig.utc.Set(2026, 6, 1);
    watcher.Stop();
    rig.Step(3);

    EXPECT_EQ(rig.Get<BattlePassStateService>().SeasonNumber(), 2);
    EXPECT_FALSE(watcher.IsRunning());
}

TEST(BattlePassSeasonChangeTest, TheWatcherStopsOnASeasonThatCannotBeReplacedNow) {
    BattlePassRuntimeData saved;
    saved.SeasonDefinitionId = "retired";
    saved.SeasonNumber = 1;
    testing_support::LogCapture quiet;
    BattlePassRig rig({}, {{BattlePassRuntimeRepository::SaveKey, saved.Save()}});
    // Unlock is left out on purpose, so no new season can begin in place of the unknown one.
    rig.Start();
    auto& watcher = rig.Get<BattlePassPopupSeasonChangeWatcher>();

    watcher.Start();
    rig.Step(3);

    // The saved season stays as it was, since there is nothing to put in its place yet.
    EXPECT_EQ(rig.Get<BattlePassStateService>().SeasonDefinitionId(), "retired");
    watcher.Stop();
}

TEST(BattlePassSeasonChangeTest, ClosingWithoutAPopupEndsAtOnce) {
    BattlePassRig rig;
    rig.Start();

    platform::Task<void> closing = rig.Get<BattlePassPopupService>().ClosePopup();

    // With no popup open there is nothing to wait for, so the task must be complete without a
    // single step of the rig.
    EXPECT_TRUE(closing.IsCompleted());
}

}  // namespace
