/*
 * Saves albums through the provider into a counting store and loads them back, covering both a
 * good record and the ways a load can find no album. The tests look at the raw text under the key
 * and at the number of commits as well as at the returned album, since setting the key and
 * committing the store are separate steps.
 */
#include "albums/core/data/AlbumRuntimeDataSaveLoadProvider.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "albums/core/data/AlbumsPrefsProvider.h"
#include "support/LogCapture.h"
#include "support/SaveCountingStore.h"

namespace {

using namespace brevok::App::Albums;

class AlbumRuntimeDataSaveLoadProviderTest : public testing::Test {
protected:
    // Builds a new album on each call, so a loaded one can be compared with an equal album that
    // was never saved.
    AlbumRuntimeData Album(int number) {
        return AlbumRuntimeData(
            "album_1", number, app::DateTime::FromParts(2025, 3, 1, 10, 0, 0),
            {StickersSetRuntimeData("set_0", "1", {{"set_0", "set_0_0", EStickerRarity::RARE}})}, {},
            "2025-03-01 10:00:00Z", true, false, false);
    }

    // Members are constructed in declaration order: the store must come before the prefs that take
    // it, and the prefs before the provider.
    testing_support::SaveCountingStore store;
    AlbumsPrefsProvider prefs{store};
    AlbumRuntimeDataSaveLoadProvider provider{prefs};
};

TEST_F(AlbumRuntimeDataSaveLoadProviderTest, SavedAlbumLoadsBackWithItsNumber) {
    provider.Save(Album(4), true);
    // A second provider over the same prefs has no memory of the save, so the number 4 must come
    // from the stored text.
    AlbumRuntimeDataSaveLoadProvider fresh{prefs};

    AlbumRuntimeData loaded;
    ASSERT_TRUE(fresh.TryLoad(loaded));

    EXPECT_EQ(fresh.AlbumNumber(), 4);
    EXPECT_TRUE(loaded.HasSameValues(Album(4)));
    const auto saved = nlohmann::ordered_json::parse(store.GetString("albums.runtime"));
    EXPECT_EQ(saved.begin().key(), "AlbumNumber");
    EXPECT_EQ(saved.at("HasCurrentAlbumRuntimeData"), true);
}

TEST_F(AlbumRuntimeDataSaveLoadProviderTest, SaveWithoutAutoSaveSetsTheKeyAndLeavesTheCommit) {
    provider.Save(Album(2), false);

    EXPECT_TRUE(store.HasKey("albums.runtime"));
    EXPECT_EQ(store.saves, 0);
    EXPECT_EQ(provider.AlbumNumber(), 2);
}

TEST_F(AlbumRuntimeDataSaveLoadProviderTest, NoAlbumToLoadGivesNumberZeroAndCommitsTheEmptyRecord) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool logsError;
    };
    const std::vector<Case> cases = {
        {"no key", [&] { store.DeleteKey("albums.runtime"); }, false},
        {"a record written by Clear", [&] { provider.Clear(true); }, false},
        {"a text that does not parse", [&] { store.SetString("albums.runtime", "{not json"); }, true},
        {"a field of the wrong type",
         [&] { store.SetString("albums.runtime", R"({"AlbumNumber": "seven"})"); }, true},
    };
    for (const Case& c : cases) {
        // Every case starts from a saved album number 5, so a 0 afterwards can only come from the
        // arranged state.
        provider.Save(Album(5), true);
        c.arrange();
        // Reset after arranging, because the save above and Clear(true) are not the commits being
        // measured.
        store.saves = 0;
        testing_support::LogCapture log;

        // Starts as a filled album to prove that a failed load overwrites the caller's object
        // instead of leaving it as it was.
        AlbumRuntimeData loaded = Album(9);
        EXPECT_FALSE(provider.TryLoad(loaded)) << c.name;

        EXPECT_EQ(provider.AlbumNumber(), 0) << c.name;
        EXPECT_FALSE(loaded.IsValid()) << c.name;
        EXPECT_EQ(store.saves, 1) << c.name;
        EXPECT_EQ(
            nlohmann::ordered_json::parse(store.GetString("albums.runtime")).at("HasCurrentAlbumRuntimeData"),
            false)
            << c.name;
        // A missing key and a cleared record are ordinary states and stay silent; only text that
        // cannot be read logs an error.
        EXPECT_EQ(!log.Errors().empty(), c.logsError) << c.name;
    }
}

}  // namespace
