/*
 * Checks that the album screen's completion check pays full, unclaimed sets and then the full
 * album, and what each save holds meanwhile. SetUp binds the recording popups and the pack queue
 * along with the albums model, MakeAlbum puts an album state into the runtime data controller, and
 * Run steps frames until the check's coroutine ends. The fixture's store is shared by the economy
 * rig and the popups, and its onSave hook lets a test read the saved data at every commit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "albums/core/AlbumsModelInstaller.h"
#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/currencies/CurrencyManager.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/support/AlbumsCoreRig.h"
#include "albums/core/support/AlbumsPacksRig.h"
#include "albums/core/window/AlbumsCompletedAlbumController.h"
#include "albums/core/window/AlbumsCompletedStickerSetController.h"
#include "albums/ui/screen/AlbumScreenCompletionCheck.h"
#include "battle/rewards/BaseRewardData.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"
#include "skins/support/GameEconomyRig.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "support/FrameStepper.h"
#include "support/SaveCountingStore.h"

namespace {

namespace Albums = brevok::App::Albums;
using albums_testing::MakeConfig;
using albums_testing::MakeContainer;

// Two sets of three stickers; set rows pay 10 and 20 Soft, the album 500.
Albums::AlbumConfigsContainer Content() {
    Albums::AlbumConfigsContainer container = MakeContainer(2, 2, {3, 0, 0, 0, 0});
    auto rows = container.StickersSetsGenDataContainer().StickersSets();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The amounts differ per row so that a sum tells which sets were paid: 10, 20, or 30 for
        // both.
        rows[i].Rewards = project::Rewards::RewardsCollectionData(
            {std::make_shared<project::Rewards::CurrencyRewardData>("Soft", 10 * static_cast<int>(i + 1))});
    }
    // The rows were edited in a local, so they have to be handed back for the container to pay
    // these rewards.
    container.StickersSetsGenDataContainer().SetBalance(rows);
    auto albums = container.AlbumsGenDataContainer().Albums();
    albums[0].Rewards = project::Rewards::RewardsCollectionData(
        {std::make_shared<project::Rewards::CurrencyRewardData>("Soft", 500)});
    container.AlbumsGenDataContainer().SetBalance(albums);
    return container;
}

// Turns a Task<bool> into two plain variables that a frame loop can poll. The task is taken by
// value and so lives in the coroutine's own frame, but result and done are references and must
// outlive the coroutine. done is set last, so once it is true result holds the answer.
platform::Task<void> Capture(platform::Task<bool> task, bool& result, bool& done) {
    result = co_await std::move(task);
    done = true;
}

class AlbumScreenCompletionCheckTest : public ::testing::Test {
protected:
    // Start comes after the last binding, so the whole graph is bound by the time the rig runs.
    // The queue and the popups are bound as instances, which lets a test read from the fixture
    // what the controllers did to them.
    void SetUp() override {
        auto& c = rig.Container();
        c.Bind<Dravik::Analytics::MetaProgressionAnalytics>().AsSingle();
        c.Bind<Albums::IAlbumsStickerPackQueue>().FromInstance(packQueue);
        c.Bind<Albums::IAlbumsPopupController>().FromInstance(popups);
        Albums::AlbumsModelInstaller(MakeConfig(2, 3), Content()).InstallBindings(c);
        c.Bind<Albums::AlbumsCompletedStickerSetController>().AsSingle();
        c.Bind<Albums::AlbumsCompletedAlbumController>().AsSingle();
        c.Bind<Albums::UI::AlbumScreenCompletionCheck>().AsSingle();
        rig.Start();
    }

    // An album of the two sets; unlocked[i][j] unlocks sticker j of set i.
    Albums::AlbumRuntimeData MakeAlbum(std::vector<std::vector<bool>> unlocked, bool firstSetClaimed = false) {
        std::vector<Albums::StickersSetRuntimeData> sets;
        for (std::size_t i = 0; i < unlocked.size(); ++i) {
            // Ids are built from the indices, set_0 with stickers set_0_0, set_0_1 and so on, and
            // the popup expectations below rely on the set part.
            const std::string setId = "set_" + std::to_string(i);
            std::vector<Albums::StickerRuntimeData> stickers;
            for (std::size_t j = 0; j < unlocked[i].size(); ++j) {
                // The flag is passed twice, as unlocked and as viewed, so no sticker is left
                // unlocked but unseen.
                stickers.push_back({setId, setId + "_" + std::to_string(j), Albums::EStickerRarity::COMMON,
                                    unlocked[i][j], unlocked[i][j]});
            }
            // firstSetClaimed touches set 0 only; the other sets start unclaimed.
            sets.emplace_back(setId, std::to_string(i + 1), std::move(stickers), i == 0 && firstSetClaimed);
        }
        Albums::AlbumRuntimeData album("album_1", 1, rig.dateTime.now, std::move(sets), {}, "", true, false, false);
        // The album is stored first and then read back, so the caller gets the state the
        // controller holds and not the local it was built from.
        Get<Albums::AlbumsCurrentRuntimeDataController>().SetCurrentAlbumRuntimeData(album, true);
        return Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData();
    }

    // Returns whether the check paid anything. The loop gives it at most 20 frames, and a run that
    // does not end in that time fails through the EXPECT, since ASSERT cannot be used in a
    // function that returns a value.
    bool Run(Albums::AlbumRuntimeData album) {
        bool result = false;
        bool done = false;
        // Forget lets go of the task, so the end of the run is seen through done alone.
        Capture(Get<Albums::UI::AlbumScreenCompletionCheck>().RunAsync(std::move(album)), result, done).Forget();
        for (int i = 0; i < 20 && !done; ++i) {
            stepper.Step();
        }
        EXPECT_TRUE(done);
        return result;
    }

    template <class T>
    T& Get() {
        return rig.Get<T>();
    }

    double Soft() { return Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft")->Amount(); }

    testing_support::FrameStepper stepper;
    // Declared before rig and popups, which take a reference to it: members are built in this
    // order and destroyed in reverse, so the store outlives both.
    testing_support::SaveCountingStore store;
    skins_testing::GameEconomyRig rig{store};
    albums_testing::CountingPackQueue packQueue;
    albums_testing::RecordingPopups popups{store};
};

TEST_F(AlbumScreenCompletionCheckTest, RewardsSetsInOrderBeforeTheAlbumThenSavesOnce) {
    Albums::AlbumRuntimeData album = MakeAlbum({{true, true, true}, {true, true, true}});
    // Only the difference to this amount is checked, so the balance the rig starts with does not
    // matter.
    const double soft = Soft();
    // What each commit held: "s" for a set claimed, "A" for the album's claim, in commit order.
    std::vector<std::string> commits;
    // Runs inside each save and reads the runtime data back from the store. With set_0 alone
    // claimed the entry is "s--", with both sets "ss-", and with the album too "ssA".
    store.onSave = [&] {
        const auto saved = nlohmann::ordered_json::parse(store.GetString(Albums::AlbumsPrefsProvider::PrefsKeys::runtime))
                               .at("CurrentAlbumRuntimeData")
                               .get<Albums::AlbumRuntimeData>();
        std::string claims;
        for (const auto& set : saved.StickersSets()) {
            claims += set.IsRewardClaimed ? "s" : "-";
        }
        commits.push_back(claims + (saved.IsRewardClaimed ? "A" : "-"));
    };

    const bool paid = Run(album);
    // Later saves (the albums' dispose) must not reach this test's locals.
    store.onSave = nullptr;

    ASSERT_TRUE(paid);
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"set set_0", "set set_1"}));
    ASSERT_EQ(rig.rewardsView.shown.size(), 1u) << "the album's reward popup comes after the sets'";
    EXPECT_EQ(rig.rewardsView.shown[0].RewardAmount, 500);
    EXPECT_DOUBLE_EQ(Soft() - soft, 10 + 20 + 500);
    // Read again from the controller, since album still holds the state from before the run.
    const Albums::AlbumRuntimeData saved = Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData();
    EXPECT_TRUE(saved.StickersSets()[0].IsRewardClaimed);
    EXPECT_TRUE(saved.StickersSets()[1].IsRewardClaimed);
    EXPECT_TRUE(saved.IsRewardClaimed);
    // No commit holds the album's claim without both sets' claims, and the check's own save comes
    // last with everything claimed.
    ASSERT_FALSE(commits.empty());
    for (const std::string& commit : commits) {
        // An entry that ends in "-" passes whatever the sets hold; one that ends in "A" has to be
        // exactly "ssA", so "s-A" would fail.
        EXPECT_TRUE(commit.back() != 'A' || commit == "ssA") << commit;
    }
    EXPECT_EQ(commits.back(), "ssA");
}

TEST_F(AlbumScreenCompletionCheckTest, ClaimsASetCompletedElsewhereAndLeavesTheRest) {
    struct Case {
        const char* name;
        std::vector<std::vector<bool>> unlocked;
        bool firstSetClaimed;
        std::vector<std::string> shown;
        bool paid;
    };
    // A full set pays only while it is unclaimed, which is why the third row shows no popup and
    // reports nothing paid.
    const std::vector<Case> cases = {
        {"second set full", {{true, false, true}, {true, true, true}}, false, {"set set_1"}, true},
        {"first set full", {{true, true, true}, {false, false, false}}, false, {"set set_0"}, true},
        {"full set already claimed", {{true, true, true}, {true, false, false}}, true, {}, false},
        {"nothing full", {{true, false, false}, {false, true, false}}, false, {}, false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Both lists keep growing over the fixture's life, so each case starts them empty. The
        // album itself is replaced by MakeAlbum.
        popups.shown.clear();
        rig.rewardsView.shown.clear();
        const Albums::AlbumRuntimeData album = MakeAlbum(entry.unlocked, entry.firstSetClaimed);
        // Counted after MakeAlbum, so a save made while setting up the case is not charged to the
        // run.
        const int savesBefore = store.saves;

        EXPECT_EQ(Run(album), entry.paid);

        EXPECT_EQ(popups.shown, entry.shown);
        EXPECT_TRUE(rig.rewardsView.shown.empty()) << "the album is not complete";
        if (!entry.paid) {
            EXPECT_EQ(store.saves, savesBefore) << "nothing paid, nothing saved";
        }
    }
}

TEST_F(AlbumScreenCompletionCheckTest, LeavesAnEmptyAlbumAlone) {
    // A default album has no sets, and it is passed straight to the check without being stored as
    // the current one.
    EXPECT_FALSE(Run(Albums::AlbumRuntimeData()));
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_TRUE(rig.rewardsView.shown.empty());
}

}  // namespace
