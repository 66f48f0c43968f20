/*
 * Checks when the start pack and the daily packs enter the queue, and that each pack is saved
 * together with the album mark that stops it from being granted twice. Every test first generates
 * an album at a chosen time, then hands a copy of the album and a later time to the grant
 * controller. Results are read from the pack queue and from the rig's store, so a grant that
 * changed memory alone would fail.
 */
#include "albums/core/grants/AlbumsAutoPackGrantController.h"

#include <gtest/gtest.h>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/support/AlbumsPacksRig.h"

namespace albums_testing {
namespace {

using Albums::EStickerRarity;

app::DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return app::DateTime::FromParts(2025, 3, day, hour, minute, second, 0, app::DateTimeKind::Local);
}

class AlbumsAutoPackGrantControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Albums::AlbumConfigsContainer container = MakeContainer(2, 2, {2, 1, 1, 0, 0});
        // The two pack ids here are the ones the grants put into the queue, so the expected queues
        // below depend on them.
        container.StickersPacksDataContainers().SetBalance(
            {MakePack("start", {EStickerRarity::COMMON}, 1), MakePack("daily", {EStickerRarity::COMMON}, 1)});
        rig = std::make_unique<AlbumsPacksRig>(MakeConfig(2, 4), std::move(container));
        rig->Start();
    }
    void Generate(const app::DateTime& at) {
        rig->Get<Albums::AlbumGeneratorController>().GenerateRuntimeData(at);
    }
    Albums::AlbumRuntimeData Album() {
        return rig->Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData();
    }
    Albums::AlbumsAutoPackGrantController& Grants() {
        return rig->Get<Albums::AlbumsAutoPackGrantController>();
    }
    std::vector<std::string> Queue() { return rig->Get<Albums::AlbumsStickerPackProvider>().PackIds(); }

    // The onSave hook can capture locals of a test body by reference. Those are gone by the time
    // the rig is destroyed, so the hook is removed first in case a late save would call it.
    void TearDown() override { rig->store.onSave = nullptr; }

    std::unique_ptr<AlbumsPacksRig> rig;
};

TEST_F(AlbumsAutoPackGrantControllerTest, DailyPacksComeOncePerCalendarDayAfterTheLastOne) {
    struct Run {
        app::DateTime now;
        bool granted;
        std::vector<std::string> queue;
    };
    // Made at 23:59: the start pack at once, the first daily pack after midnight, then one a day;
    // three days away give one pack.
    const Run runs[] = {
        {At(1, 23, 59), true, {"start"}},
        {At(1, 23, 59, 59), false, {"start"}},
        {At(2, 0, 0, 1), true, {"start", "daily"}},
        {At(2, 22), false, {"start", "daily"}},
        {At(5, 9), true, {"start", "daily", "daily"}},
    };
    // Creation also sets the last daily issue date, so 1 March counts as already served and the
    // first daily pack waits for the date to change.
    Generate(At(1, 23, 59));
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        // The copy is fetched anew in each run, because the start flag and the daily date written
        // by the previous grant decide this one.
        Albums::AlbumRuntimeData album = Album();
        EXPECT_EQ(Grants().TryGrant(album, runs[i].now), runs[i].granted) << "run " << i;
        EXPECT_EQ(Queue(), runs[i].queue) << "run " << i;
        EXPECT_EQ(rig->SavedQueue(), runs[i].queue) << "run " << i;
    }
    // The last run skipped 3 and 4 March. The stored date is the time of that grant, not the
    // oldest missed day, so the missed days are not made up later. The text keeps the clock digits
    // of the Local time passed in.
    EXPECT_EQ(rig->SavedAlbum().DailyPackData._lastDailyPackIssueDateSerialized, "2025-03-05 09:00:00Z");
    EXPECT_TRUE(rig->SavedAlbum().IsStartPackGranted);
}

TEST_F(AlbumsAutoPackGrantControllerTest, EachPackAndItsAlbumMarkAreOneCommit) {
    Generate(At(1, 10));
    std::vector<std::pair<std::vector<std::string>, Albums::AlbumRuntimeData>> commits;
    // Installed after Generate, so the saves made while creating the album are not recorded. Each
    // entry is what the store holds at the moment of one save.
    rig->store.onSave = [&] { commits.emplace_back(rig->SavedQueue(), rig->SavedAlbum()); };
    Albums::AlbumRuntimeData album = Album();

    ASSERT_TRUE(Grants().TryGrant(album, At(2, 10)));

    // The start pack with its flag, then the daily pack with its date: never one without the other.
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_EQ(commits[0].first, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(commits[0].second.IsStartPackGranted);
    // Still the creation time: the first commit must not carry the daily date before the daily
    // pack is in the queue.
    EXPECT_EQ(commits[0].second.DailyPackData._lastDailyPackIssueDateSerialized, "2025-03-01 10:00:00Z");
    EXPECT_EQ(commits[1].first, (std::vector<std::string>{"start", "daily"}));
    EXPECT_EQ(commits[1].second.DailyPackData._lastDailyPackIssueDateSerialized, "2025-03-02 10:00:00Z");
}

TEST_F(AlbumsAutoPackGrantControllerTest, UnreadableLastIssueGrantsAndAnExpiredAlbumWantsNothing) {
    Generate(At(1, 10));
    Albums::AlbumRuntimeData album = Album();
    album.IsStartPackGranted = true;
    // The album was made an hour before the grant below, so a readable date would mean no pack
    // today. Text that cannot be parsed counts as due, and the grant replaces it with a valid
    // date.
    album.DailyPackData._lastDailyPackIssueDateSerialized = "not a date";

    EXPECT_TRUE(Grants().ShouldBeGrant(album, At(1, 11)));
    EXPECT_TRUE(Grants().TryGrant(album, At(1, 11)));
    EXPECT_EQ(rig->SavedAlbum().DailyPackData._lastDailyPackIssueDateSerialized, "2025-03-01 11:00:00Z");
    // Album() is read again here. The answer is false because the grant stored its marks in the
    // current album, not just in the local copy.
    EXPECT_FALSE(Grants().ShouldBeGrant(Album(), At(1, 12)));

    // On 3 March both the start pack and a daily pack would be due, so the expired flag alone
    // turns the answer to false.
    Albums::AlbumRuntimeData expired = Album();
    expired.IsStartPackGranted = false;
    expired.IsExpired = true;
    EXPECT_FALSE(Grants().ShouldBeGrant(expired, At(3, 12)));
}

}  // namespace
}  // namespace albums_testing
