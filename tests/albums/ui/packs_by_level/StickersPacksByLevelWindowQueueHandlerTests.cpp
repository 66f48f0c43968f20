/*
 * Checks the queued window turn that presents newly earned wins and pays the pack of a reached
 * target. A turn locks the screen, moves the view's counter from the wins already shown to the
 * wins earned, and on reaching the target queues the pack and saves the claim before the pack's
 * flight. It then advances to the next target, unlocks the screen and calls the completion
 * callback once. The saved claim flag lets a turn that stopped midway be finished later without
 * paying twice.
 */
#include "albums/ui/packs_by_level/StickersPacksByLevelWindowQueueHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/ui/packs_by_level/UIStickersPacksByLevel.h"
#include "albums/ui/support/StickersPacksByLevelRig.h"
#include "support/LogCapture.h"

namespace albums_ui_testing {
namespace {

using Albums::StickersPacksByLevelWinsRuntimeData;
using Albums::StickersPacksByLevel::UIStickersPacksByLevel;

class StickersPacksByLevelWindowQueueHandlerTest : public StickersPacksByLevelRig {
protected:
    struct Turn {
        // Counts the callback calls instead of noting just one, so that a double completion shows
        // up.
        int completed = 0;
        // The view's counter texts in the order it showed them.
        std::vector<std::string> counters;
        bool lockedDuringTurn = false;
    };

    // Plays one turn and notes the counter whenever its text changes between frames. The first
    // entry is taken right after the request, before a frame has run. The loop gives up after 1200
    // frames, in which case completed stays at 0 and the caller's check fails.
    Turn RunTurn(const UIStickersPacksByLevel& view) {
        Turn turn;
        Window().RequestShowWindow([&turn] { ++turn.completed; }, "menu_view");
        turn.counters.push_back(Counter(view));
        for (int frame = 0; frame < 1200 && turn.completed == 0; ++frame) {
            turn.lockedDuringTurn = turn.lockedDuringTurn || IsScreenLocked();
            Frame();
            if (Counter(view) != turn.counters.back()) {
                turn.counters.push_back(Counter(view));
            }
        }
        // One more frame after the callback lets the end of the turn settle before the tests look
        // at the lock and the view.
        Frame();
        return turn;
    }
};

// Progress is given as target index, wins earned, wins already shown and claim flag. With {0, 5,
// 2, false} the counter runs from 2/3 to 5/3, pack_a is queued, and the next target starts at 0/5,
// so the two extra wins are not carried over. With the claim flag set the index advances but no
// pack is queued. After the second target the index becomes 2 while the view shows 0/3, so the
// targets repeat from the first.
TEST_F(StickersPacksByLevelWindowQueueHandlerTest, ATurnPresentsTheWinsAndPaysAReachedTargetOnce) {
    struct Case {
        const char* name;
        StickersPacksByLevelWinsRuntimeData progress;
        std::vector<std::string> queued;
        const char* reached;
        StickersPacksByLevelWinsRuntimeData after;
        const char* last;
    };
    const std::vector<Case> cases = {
        {"one win reaches the target", {0, 3, 2, false}, {"pack_a"}, "3/3", {1, 0, 0, false}, "0/5"},
        {"wins past the target are dropped", {0, 5, 2, false}, {"pack_a"}, "5/3", {1, 0, 0, false}, "0/5"},
        {"a pack claimed by a turn cut short", {0, 3, 2, true}, {}, "3/3", {1, 0, 0, false}, "0/5"},
        {"the second target pays its pack", {1, 5, 4, false}, {"pack_b"}, "5/5", {2, 0, 0, false}, "0/3"},
        {"a win short of the target", {0, 2, 1, false}, {}, "2/3", {0, 2, 2, false}, "2/3"},
    };
    for (const Case& c : cases) {
        Build({{3, "pack_a"}, {5, "pack_b"}}, c.progress);
        UIStickersPacksByLevel* view = AddView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(Window().ShouldShowWindow("menu_view")) << c.name;

        const Turn turn = RunTurn(*view);

        EXPECT_EQ(turn.completed, 1) << c.name;
        EXPECT_TRUE(turn.lockedDuringTurn) << c.name;
        EXPECT_FALSE(IsScreenLocked()) << c.name;
        ASSERT_FALSE(turn.counters.empty());
        EXPECT_EQ(turn.counters.front(),
                  std::to_string(c.progress.ShowWinsCounter) + "/" + (c.progress.EntryIndex == 0 ? "3" : "5"))
            << c.name;
        EXPECT_NE(std::find(turn.counters.begin(), turn.counters.end(), c.reached), turn.counters.end())
            << c.name << ": " << testing::PrintToString(turn.counters);
        EXPECT_EQ(turn.counters.back(), c.last) << c.name;
        EXPECT_TRUE(view->IsVisible()) << c.name;
        // The queue and the progress are read from what was saved, so a payment held just in
        // memory would not pass.
        EXPECT_EQ(Packs().SavedQueue(), c.queued) << c.name;
        EXPECT_EQ(Packs().SavedAlbum().PacksByWins, c.after) << c.name;
        EXPECT_FALSE(Window().ShouldShowWindow("menu_view")) << c.name << ": nothing left to present";
        // Each case builds the rig again, so the view of the finished case is removed first.
        platform::DestroyImmediate(view->GetGameObject());
    }
}

TEST_F(StickersPacksByLevelWindowQueueHandlerTest, AQueuedPackIsCommittedWithItsClaim) {
    Build({{3, "pack_a"}, {5, "pack_b"}}, {0, 3, 2, false});
    AddView();
    std::vector<std::string> queueAtClaim;
    // Looks at the stored queue at each save that carries the claim flag. The pack has to be there
    // already: a claim stored without it would lose the pack if the game stopped at that point.
    Packs().store.onSave = [&] {
        if (Packs().SavedAlbum().PacksByWins.IsRewardClaimed) {
            queueAtClaim = Packs().SavedQueue();
        }
    };

    Window().RequestShowWindow([] {}, "menu_view");
    Frame(600);

    EXPECT_EQ(queueAtClaim, (std::vector<std::string>{"pack_a"}));
}

// A turn with nothing to present must still call back, or the window queue would wait for it. It
// does so within the request itself, with no frame run, and leaves lock, queue and progress
// untouched. In the first case three wins are waiting, but without a view they remain unshown for
// a later turn.
TEST_F(StickersPacksByLevelWindowQueueHandlerTest, WinsWaitForAViewAndForARunningAlbum) {
    struct Case {
        const char* name;
        bool hasAlbum;
        bool hasView;
        StickersPacksByLevelWinsRuntimeData progress;
    };
    const std::vector<Case> cases = {
        {"no view on screen", true, false, {0, 5, 2, false}},
        {"no album", false, true, {}},
        {"nothing new", true, true, {0, 2, 2, false}},
    };
    for (const Case& c : cases) {
        Build({{3, "pack_a"}}, c.progress, c.hasAlbum);
        UIStickersPacksByLevel* view = c.hasView ? AddView() : nullptr;
        int completed = 0;

        EXPECT_FALSE(Window().ShouldShowWindow("menu_view")) << c.name;
        Window().RequestShowWindow([&completed] { ++completed; }, "menu_view");

        EXPECT_EQ(completed, 1) << c.name << ": at once";
        EXPECT_FALSE(IsScreenLocked()) << c.name;
        EXPECT_TRUE(Packs().SavedQueue().empty()) << c.name;
        EXPECT_EQ(Progress(), c.progress) << c.name;
        if (view != nullptr) {
            platform::DestroyImmediate(view->GetGameObject());
        }
    }
}

// The two failures stop the turn on either side of the payment. When the locker popup fails,
// nothing has been paid and the progress is unchanged. When the flight popup fails, the pack is
// queued and the claim saved, but the target has not advanced. Both must release the screen, log
// one error and still complete once.
TEST_F(StickersPacksByLevelWindowQueueHandlerTest, AFailingStepUnlocksTheScreenAndEndsTheTurn) {
    struct Case {
        const char* name;
        const char* failingPopup;
        std::vector<std::string> queued;
        StickersPacksByLevelWinsRuntimeData after;
    };
    const std::vector<Case> cases = {
        {"the screen locker", "UIScreenLockerPopup", {}, {0, 3, 2, false}},
        {"the pack's flight", "UIStickerPackCollectPopup", {"pack_a"}, {0, 3, 2, true}},
    };
    for (const Case& c : cases) {
        Build({{3, "pack_a"}, {5, "pack_b"}}, {0, 3, 2, false});
        // Makes the named popup fail when it is requested; it is cleared before the second turn so
        // that this one can run through.
        popups.failOn = c.failingPopup;
        UIStickersPacksByLevel* view = AddView();
        testing_support::LogCapture log;
        int completed = 0;

        Window().RequestShowWindow([&completed] { ++completed; }, "menu_view");
        Frame(1200);

        EXPECT_EQ(completed, 1) << c.name;
        EXPECT_FALSE(IsScreenLocked()) << c.name;
        EXPECT_EQ(
            log.Count(platform::LogLevel::Error,
                      "StickersPacksByLevelWindowQueueHandler->RequestShowWindowAsync: the turn stopped"),
            1)
            << c.name;
        EXPECT_EQ(Packs().SavedQueue(), c.queued) << c.name;
        EXPECT_EQ(Packs().SavedAlbum().PacksByWins, c.after) << c.name;

        // The next turn finishes the work without paying the target twice.
        popups.failOn.clear();
        // After the locker failure this turn does the whole payment; after the flight failure it
        // sees the claim flag and just advances. Both cases therefore end with a single pack_a and
        // the second target at zero wins.
        const Turn turn = RunTurn(*view);
        EXPECT_EQ(turn.completed, 1) << c.name;
        EXPECT_EQ(Packs().SavedQueue(), (std::vector<std::string>{"pack_a"})) << c.name;
        EXPECT_EQ(Packs().SavedAlbum().PacksByWins, (StickersPacksByLevelWinsRuntimeData{1, 0, 0, false}))
            << c.name;
        platform::DestroyImmediate(view->GetGameObject());
    }
}

}  // namespace
}  // namespace albums_ui_testing
