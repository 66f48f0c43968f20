/*
 * Drives the packs-by-wins controller through a full turn: wins are counted, the shown count
 * catches up, the reward is claimed and the next entry starts. Progress lives in the current
 * album's runtime data, not in the controller, so the tests write it there, call the controller
 * and read it back. The fixture's Start has to run before its other helpers, since it creates the
 * rig they use. Separate cases cover a missing or expired album, an empty wins config and the rule
 * for showing the progress window.
 */
#include "albums/core/packs_by_level/StickersPacksByLevelWinsRuntimeDataController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/support/AlbumsCoreRig.h"
#include "support/LogCapture.h"

namespace albums_testing {
namespace {

using Albums::StickersPacksByLevelWinsRuntimeData;
using Albums::StickersPacksByLevel::StickersPacksByLevelViewData;
using Albums::StickersPacksByLevel::StickersPacksByLevelWinsRuntimeDataController;
using Entries = std::vector<Albums::StickersPacksByLevelWinsConfig::EntryData>;

// The progress values are, in order, the entry index, the wins counted, the wins already shown and
// whether the reward was claimed. The single set and sticker match what Start puts in the config.
Albums::AlbumRuntimeData MakeAlbum(StickersPacksByLevelWinsRuntimeData progress, bool expired = false) {
    std::vector<Albums::StickersSetRuntimeData> sets;
    sets.emplace_back("set_0", "1",
                      std::vector<Albums::StickerRuntimeData>{
                          {"set_0", "set_0_0", Albums::EStickerRarity::COMMON, false, false}});
    return Albums::AlbumRuntimeData("album_1", 1, app::DateTime::FromParts(2025, 3, 1, 10, 0, 0),
                                    std::move(sets), progress, "", true, false, expired);
}

class StickersPacksByLevelWinsRuntimeDataControllerTest : public ::testing::Test {
protected:
    void Start(Entries entries) {
        Albums::AlbumConfigsContainer container = MakeContainer(1, 1, {1});
        // The entries go in before the container is moved into the rig, because the bindings are
        // made from the rig's own copy.
        container.StickersPacksByLevelWinsConfig().SetBalance(std::move(entries));
        _rig = std::make_unique<AlbumsCoreRig>(MakeConfig(1, 1), std::move(container));
        _rig->Start();
        // Built by hand from services resolved out of the started rig, so the rig must outlive it.
        _controller = std::make_unique<StickersPacksByLevelWinsRuntimeDataController>(
            _rig->Get<Albums::AlbumsCurrentRuntimeDataController>(),
            _rig->Get<Albums::AlbumsConfigProvider>());
    }
    void SetAlbum(StickersPacksByLevelWinsRuntimeData progress, bool expired = false) {
        _rig->Get<Albums::AlbumsCurrentRuntimeDataController>().SetCurrentAlbumRuntimeData(
            MakeAlbum(progress, expired), true);
    }
    [[nodiscard]] StickersPacksByLevelWinsRuntimeData Progress() const {
        return _rig->Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData().PacksByWins;
    }
    [[nodiscard]] int Saves() const { return _rig->store.saves; }

    // Declared before the controller so that it is destroyed after it.
    std::unique_ptr<AlbumsCoreRig> _rig;
    std::unique_ptr<StickersPacksByLevelWinsRuntimeDataController> _controller;
};

TEST_F(StickersPacksByLevelWinsRuntimeDataControllerTest, TargetsRepeatInTheirOrderAsTheEntryAdvances) {
    Start({{3, "first"}, {5, "second"}});
    struct Case {
        int entryIndex;
        const char* pack;
        int target;
    };
    // With two entries the index wraps around: 2 leaves remainder 0 and gives "first" again, 3
    // leaves 1 and gives "second". The stored index itself is not reduced.
    const std::vector<Case> cases = {{0, "first", 3}, {1, "second", 5}, {2, "first", 3}, {3, "second", 5}};

    for (const Case& c : cases) {
        SetAlbum({c.entryIndex, 1, 1, false});
        StickersPacksByLevelViewData viewData;

        ASSERT_TRUE(_controller->TryGetViewData(viewData)) << c.entryIndex;
        EXPECT_EQ(viewData.RewardPackId, c.pack) << c.entryIndex;
        EXPECT_EQ(viewData.TargetWins, c.target) << c.entryIndex;
        EXPECT_EQ(viewData.RuntimeData, (StickersPacksByLevelWinsRuntimeData{c.entryIndex, 1, 1, false}));
    }
}

TEST_F(StickersPacksByLevelWinsRuntimeDataControllerTest,
       EachStepIsSavedAtOnceAndTheNextEntryDropsTheSurplus) {
    Start({{3, "first"}, {5, "second"}});
    // Starts with 4 wins for a target of 3, so there is a surplus of 1, and with 2 of the wins
    // shown.
    SetAlbum({0, 4, 2, false});
    StickersPacksByLevelViewData viewData;
    ASSERT_TRUE(_controller->TryGetViewData(viewData));
    // Taken after the setup, so that only saves made by the controller calls below are counted.
    const int before = Saves();

    _controller->IncWinsCounter();
    EXPECT_EQ(Progress(), (StickersPacksByLevelWinsRuntimeData{0, 5, 2, false}));
    _controller->UpdateShowWinsCounter();
    EXPECT_EQ(Progress(), (StickersPacksByLevelWinsRuntimeData{0, 5, 5, false}));
    _controller->UpdateShowWinsCounter();
    // The claim keeps the shown count of the data it was given, so a turn cut short shows the wins again.
    _controller->MarkRewardAsClaimed(viewData);
    // The claim puts back the progress held in viewData, which was read before the last win. Wins
    // therefore go from 5 to 4 as well as shown from 5 to 2, and only the claimed flag is new.
    EXPECT_EQ(Progress(), (StickersPacksByLevelWinsRuntimeData{0, 4, 2, true}));
    _controller->RegenerateWithNextEntryIndex(viewData);

    EXPECT_EQ(Progress(), (StickersPacksByLevelWinsRuntimeData{1, 0, 0, false}));
    // The four saves are the added win, the first shown update, the claim and the next entry. The
    // second shown update finds 5 of 5 and saves nothing.
    EXPECT_EQ(Saves() - before, 4) << "one commit per change, none for a shown count already caught up";
}

TEST_F(StickersPacksByLevelWinsRuntimeDataControllerTest, WithoutARunningAlbumNothingIsReadOrCounted) {
    struct Case {
        const char* name;
        bool hasAlbum;
        bool expired;
    };
    const std::vector<Case> cases = {{"no album", false, false}, {"an expired album", true, true}};
    for (const Case& c : cases) {
        // Start builds a new rig, so the second case does not see the state of the first.
        Start({{3, "first"}});
        if (c.hasAlbum) {
            SetAlbum({0, 1, 1, false}, c.expired);
        }
        testing_support::LogCapture log;

        _controller->IncWinsCounter();
        _controller->UpdateShowWinsCounter();
        _controller->RegenerateWithNextEntryIndex({"first", 3, {0, 1, 1, false}});
        StickersPacksByLevelViewData viewData;

        EXPECT_FALSE(_controller->TryGetViewData(viewData)) << c.name;
        // Without an album the progress reads as zeros; the expired one keeps its 1 win and 1
        // shown, and its entry index stays 0 despite the call to regenerate.
        EXPECT_EQ(Progress(),
                  (StickersPacksByLevelWinsRuntimeData{0, c.hasAlbum ? 1 : 0, c.hasAlbum ? 1 : 0, false}))
            << c.name;
        EXPECT_TRUE(log.Errors().empty()) << c.name;
    }
}

TEST_F(StickersPacksByLevelWinsRuntimeDataControllerTest, AnEmptyWinsConfigGivesNoViewDataWithOneError) {
    Start({});
    // With no entries there is nothing for index 2 to wrap to, so this must be caught before an
    // entry is looked up.
    SetAlbum({2, 1, 0, false});
    testing_support::LogCapture log;
    StickersPacksByLevelViewData viewData;

    EXPECT_FALSE(_controller->TryGetViewData(viewData));
    // Asked twice on purpose: the second read fails too but must not add a second error to the
    // log.
    EXPECT_FALSE(_controller->TryGetViewData(viewData));
    EXPECT_EQ(
        log.Count(platform::LogLevel::Error,
                  "StickersPacksByLevelWinsRuntimeDataController->TryGetViewData: the packs-by-wins config"),
        1);
    // Counting goes on, so the wins are there once the config has targets again.
    _controller->IncWinsCounter();
    EXPECT_EQ(Progress().WinsCounter, 2);
}

TEST(StickersPacksByLevelViewData, TheWindowShowsForNewWinsAndForAReachedTarget) {
    struct Case {
        int wins;
        int shown;
        int target;
        bool shows;
    };
    // The window shows when wins exceed the shown count or reach the target. 3 of 3 already shown
    // still shows it because the target is reached, 1 against 0 shows it for the new win, and 2
    // against 2 with a target of 3 meets neither condition.
    const std::vector<Case> cases = {{3, 2, 3, true},  {2, 2, 3, false}, {3, 3, 3, true},
                                     {0, 0, 3, false}, {5, 2, 3, true},  {1, 0, 3, true}};

    for (const Case& c : cases) {
        const StickersPacksByLevelViewData viewData{"pack", c.target, {0, c.wins, c.shown, false}};
        EXPECT_EQ(viewData.ShouldShowProgressWindow(), c.shows)
            << c.wins << " " << c.shown << " " << c.target;
    }
}

}  // namespace
}  // namespace albums_testing
