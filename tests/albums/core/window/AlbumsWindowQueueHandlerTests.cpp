/*
 * Drives the albums' window queue one turn at a time over a manual clock and a level the tests
 * set. The tests mostly ask GetWindowAction what is due, run the turn, then check the saved pack
 * queue, the popups and the current album. One turn can cover several steps: an expired album is
 * closed and the next one generated in the same turn. A turn must report completion whatever it
 * did, even when it had nothing to do or its popup failed.
 */
#include "albums/core/window/AlbumsWindowQueueHandler.h"

#include <gtest/gtest.h>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/support/AlbumsPacksRig.h"
#include "support/LogCapture.h"

namespace albums_testing {
namespace {

using Action = Albums::AlbumsWindowQueueHandler::EWindowAction;
using Albums::EStickerRarity;

// Year and month are fixed, so times differ by day and clock time alone: At(8, 9, 59, 59) is one
// second before At(8, 10).
app::DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return app::DateTime::FromParts(2025, 3, day, hour, minute, second, 0, app::DateTimeKind::Local);
}

// Albums from level 7, of 7 days; the start pack "start" and the daily pack "daily".
std::unique_ptr<AlbumsPacksRig> MakeRig(bool enabled = true) {
    Albums::AlbumConfigsContainer container = MakeContainer(2, 2, {2, 1, 1, 0, 0}, 7);
    // The packs go in before the container is moved into the rig. Each has one row and one roll.
    container.StickersPacksDataContainers().SetBalance(
        {MakePack("start", {EStickerRarity::COMMON}, 1), MakePack("daily", {EStickerRarity::COMMON}, 1)});
    return std::make_unique<AlbumsPacksRig>(MakeConfig(2, 4, enabled), std::move(container));
}

// Runs one turn of the queue; true when it called completed.
bool Turn(AlbumsPacksRig& rig) {
    // The callback holds a reference to this local, so it must run before RequestShowWindow
    // returns. It can because the popup doubles finish at once; a popup that waited for frames
    // would leave a dangling reference.
    bool completed = false;
    rig.Get<Albums::AlbumsWindowQueueHandler>().RequestShowWindow([&] { completed = true; }, "menu");
    return completed;
}

// Follows one album from the level below its unlocking to its successor. Each stage relies on the
// state the previous one left, so the order of the blocks cannot change.
TEST(AlbumsWindowQueueHandlerTest, TurnsGenerateTheFirstAlbumThenGrantThenExpireAndRenew) {
    auto rig = MakeRig();
    rig->clock.now = At(1, 10);
    rig->level.Set(6);
    rig->Start();
    auto& handler = rig->Get<Albums::AlbumsWindowQueueHandler>();
    auto& current = rig->Get<Albums::AlbumsCurrentRuntimeDataController>();

    // Below the unlocking level: nothing.
    EXPECT_EQ(handler.GetWindowAction(), Action::NONE);
    // A turn with nothing to do still calls completed; otherwise whatever waits for it would never
    // go on.
    EXPECT_TRUE(Turn(*rig));
    EXPECT_FALSE(current.HasCurrentAlbumRuntimeData());

    // At the level: album 1, its start pack, its popup.
    rig->level.Set(7);
    EXPECT_EQ(handler.GetWindowAction(), Action::GENERATE_FIRST_ALBUM);
    EXPECT_TRUE(Turn(*rig));
    ASSERT_TRUE(current.HasCurrentAlbumRuntimeData());
    EXPECT_EQ(current.CurrentRuntimeData().Number, 1);
    EXPECT_EQ(rig->SavedQueue(), (std::vector<std::string>{"start"}));
    EXPECT_EQ(rig->popups.shown, (std::vector<std::string>{"generated 1"}));

    // Running: the next day's turn queues the daily pack.
    rig->clock.now = At(2, 9);
    EXPECT_EQ(handler.GetWindowAction(current.CurrentRuntimeData(), rig->clock.now), Action::NONE);
    // Day 2 at 9:00 is 23 hours after the album began, so the daily pack follows the change of
    // date and not a full 24 hours. It is granted although the window action is NONE.
    EXPECT_TRUE(Turn(*rig));
    EXPECT_EQ(rig->SavedQueue(), (std::vector<std::string>{"start", "daily"}));

    // Seven days on, to the second: expired, marked and saved before its popup, then album 2.
    EXPECT_EQ(handler.GetWindowAction(current.CurrentRuntimeData(), At(8, 9, 59, 59)), Action::NONE);
    // Begun on day 1 at 10:00 with 7 days to run, the album ends on day 8 at exactly 10:00: the
    // end moment itself already counts as expired.
    rig->clock.now = At(8, 10);
    EXPECT_EQ(handler.GetWindowAction(current.CurrentRuntimeData(), rig->clock.now), Action::ALBUM_EXPIRED);
    EXPECT_TRUE(Turn(*rig));
    EXPECT_EQ(rig->popups.shown, (std::vector<std::string>{"generated 1", "expired 1", "generated 2"}));
    EXPECT_NE(rig->popups.savedAtShow[1].find("\"IsExpired\":true"), std::string::npos)
        << rig->popups.savedAtShow[1];
    EXPECT_EQ(current.CurrentRuntimeData().Number, 2);
    // A new album empties the queue before its own start pack.
    EXPECT_EQ(rig->SavedQueue(), (std::vector<std::string>{"start"}));
}

TEST(AlbumsWindowQueueHandlerTest, AlbumSavedAsExpiredGoesStraightToTheNextWithoutItsPopup) {
    auto rig = MakeRig();
    rig->clock.now = At(1, 10);
    rig->level.Set(7);
    rig->Start();
    ASSERT_TRUE(Turn(*rig));
    auto& current = rig->Get<Albums::AlbumsCurrentRuntimeDataController>();
    // As an app closed during the expiry popup leaves it.
    current.SetExpiredState(true, true);

    // One hour into a 7-day album the clock alone would say NONE, so this result comes from the
    // saved flag.
    EXPECT_EQ(
        rig->Get<Albums::AlbumsWindowQueueHandler>().GetWindowAction(current.CurrentRuntimeData(), At(1, 11)),
        Action::GENERATE_NEXT_ALBUM);
    EXPECT_TRUE(Turn(*rig));

    // No "expired 1" between the two: the expiry popup is not repeated for an album already
    // marked.
    EXPECT_EQ(rig->popups.shown, (std::vector<std::string>{"generated 1", "generated 2"}));
    EXPECT_EQ(current.CurrentRuntimeData().Number, 2);
}

// Level 50 is far above the 7 that unlocks albums, which leaves the disabled config as the one
// thing holding the feature back.
TEST(AlbumsWindowQueueHandlerTest, DisabledFeatureDoesNothingEvenAtAHighLevel) {
    auto rig = MakeRig(false);
    rig->level.Set(50);
    rig->Start();

    EXPECT_EQ(rig->Get<Albums::AlbumsWindowQueueHandler>().GetWindowAction(), Action::NONE);
    EXPECT_TRUE(Turn(*rig));
    EXPECT_FALSE(rig->Get<Albums::AlbumsCurrentRuntimeDataController>().HasCurrentAlbumRuntimeData());
}

TEST(AlbumsWindowQueueHandlerTest, FailedPopupIsLoggedAndTheTurnStillCompletes) {
    auto rig = MakeRig();
    rig->level.Set(7);
    rig->popups.failGenerated = true;
    rig->Start();
    // Created after Start, so the count below covers the turn alone.
    testing_support::LogCapture log;

    EXPECT_TRUE(Turn(*rig));

    EXPECT_EQ(log.Count(platform::LogLevel::Error, "the generated popup failed"), 1);
    // The start pack is in the saved queue although the popup threw, so the grant does not hang on
    // the popup's success.
    EXPECT_EQ(rig->SavedQueue(), (std::vector<std::string>{"start"}));
}

}  // namespace
}  // namespace albums_testing
