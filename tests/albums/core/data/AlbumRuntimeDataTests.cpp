/*
 * Covers the album record: its JSON form, what copies share, when it counts as valid, and how
 * lookups by id behave. Sets and stickers are shared between plain copies while the album's own
 * fields are not, so code that needs a frozen state has to use DeepCopy. MakeSet and MakeAlbum
 * build the records that most tests start from, and FromText goes through the JSON conversion.
 */
#include "albums/core/data/AlbumRuntimeData.h"

#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace brevok::App::Albums;

// Stickers start locked and unviewed. An empty id list gives a set without stickers, which the
// validity test uses.
StickersSetRuntimeData MakeSet(const std::string& setId, std::vector<std::string> stickerIds,
                               EStickerRarity rarity = EStickerRarity::COMMON) {
    std::vector<StickerRuntimeData> stickers;
    for (const std::string& id : stickerIds) {
        stickers.push_back({setId, id, rarity, false, false});
    }
    return StickersSetRuntimeData(setId, "1", std::move(stickers));
}

AlbumRuntimeData MakeAlbum() {
    return AlbumRuntimeData("album_1", 3,
                            app::DateTime::FromParts(2025, 3, 14, 9, 26, 53, 0, app::DateTimeKind::Local),
                            {MakeSet("forest", {"a", "b"}), MakeSet("reef", {"c"})}, {},
                            "2025-03-14 09:26:53Z", false, false, false);
}

AlbumRuntimeData FromText(const std::string& text) {
    return nlohmann::ordered_json::parse(text).get<AlbumRuntimeData>();
}

TEST(AlbumRuntimeData, SavedStartTextLoadsAsTheSameLocalWallClockAndSavesUnchanged) {
    // Only two fields are given, so loading must also accept a record in which the others are
    // absent.
    const AlbumRuntimeData album =
        FromText(R"({"GenId": "album_1", "_startTimestampString": "2025-03-14 09:26:53Z"})");

    const app::DateTime start = album.StartTimestamp();
    EXPECT_EQ(start, app::DateTime::FromParts(2025, 3, 14, 9, 26, 53));
    // The trailing Z does not turn the time into UTC: 09:26:53 stays hour 9 of local time, with no
    // zone offset applied.
    EXPECT_EQ(start.Kind(), app::DateTimeKind::Local);
    EXPECT_EQ(start.Hour(), 9);
    const nlohmann::ordered_json saved = album;
    EXPECT_EQ(saved.at("_startTimestampString"), "2025-03-14 09:26:53Z");
}

TEST(AlbumRuntimeData, StartTextThatDoesNotParseLoadsAsTheMinimumDate) {
    // Each text fails differently: empty, a T in place of the space, a day that February does not
    // have, and no date at all. None of them may throw.
    for (const char* text : {"", "2025-03-14T09:26:53Z", "2025-02-30 10:00:00Z", "yesterday"}) {
        const AlbumRuntimeData album =
            FromText(std::string(R"({"GenId": "g", "_startTimestampString": ")") + text + "\"}");
        EXPECT_EQ(album.StartTimestamp(), app::DateTime::MinValue()) << text;
    }
}

TEST(AlbumRuntimeData, WritesTheSavedFieldsInTheirOrderAndReadsThemBack) {
    AlbumRuntimeData album = MakeAlbum();
    // Changes a sticker flag, the wins counters and an album flag, so the round trip below does
    // not merely compare default values.
    album.SetStickerUnlockedState("forest", "b", true);
    album.PacksByWins = {2, 5, 4, true};
    album.IsStartPackGranted = true;

    const nlohmann::ordered_json json = album;
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    // ordered_json keeps the order of writing, which makes this a check of the saved field order;
    // a plain json object would sort the keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"GenId", "Number", "StickersSets", "PacksByWins",
                                              "DailyPackData", "IsStartPackGranted", "IsRewardClaimed",
                                              "IsExpired", "_startTimestampString"}));
    // Rarity is saved as a number, COMMON as 1, so renumbering the enum would change the meaning
    // of saved albums.
    EXPECT_EQ(json.at("StickersSets")[0].at("Stickers")[1].dump(),
              R"({"SetId":"forest","Id":"b","Rarity":1,"IsUnlocked":true,"IsViewed":false})");
    EXPECT_TRUE(json.get<AlbumRuntimeData>().HasSameValues(album));
}

TEST(AlbumRuntimeData, CopiesShareSetAndStickerFlagsButNotTheAlbumsOwnFields) {
    const AlbumRuntimeData album = MakeAlbum();
    AlbumRuntimeData copy = album;

    // Set and sticker flags written through the copy show up in the original, but IsExpired and
    // Number belong to each copy alone.
    copy.SetStickerUnlockedState("forest", "a", true);
    copy.SetSetRewardClaimedState("reef", true);
    copy.IsExpired = true;
    copy.Number = 9;

    EXPECT_TRUE(album.GetSetData("forest").GetStickerData("a").IsUnlocked);
    EXPECT_TRUE(album.GetSetData("reef").IsRewardClaimed);
    EXPECT_FALSE(album.IsExpired);
    EXPECT_EQ(album.Number, 3);
}

TEST(AlbumRuntimeData, DeepCopySharesNothingWithTheAlbum) {
    const AlbumRuntimeData album = MakeAlbum();
    const AlbumRuntimeData snapshot = album.DeepCopy();

    // These changes compile on a const album: const covers its own fields, not the flags of its
    // sets and stickers. The snapshot must be unaffected by them.
    album.SetStickerUnlockedState("forest", "a", true);
    album.GetSetData("reef").IsRewardClaimed = true;

    EXPECT_FALSE(snapshot.GetSetData("forest").GetStickerData("a").IsUnlocked);
    EXPECT_FALSE(snapshot.GetSetData("reef").IsRewardClaimed);
    EXPECT_EQ(snapshot.GetSetData("forest").StickersCount(), 2);
}

TEST(AlbumRuntimeData, ValidOnlyWithAGenIdAndNonEmptyValidSets) {
    struct Case {
        const char* name;
        AlbumRuntimeData album;
        bool valid;
    };
    AlbumRuntimeData noGenId = MakeAlbum();
    noGenId.GenId.clear();
    // Each invalid case breaks one rule. In "a set without stickers" the first set is fine, so a
    // single bad set is enough to make the whole album invalid.
    const std::vector<Case> cases = {
        {"complete", MakeAlbum(), true},
        {"no gen id", noGenId, false},
        {"no sets", AlbumRuntimeData("album_1", 1, {}, {}, {}, "", false, false, false), false},
        {"a set without stickers",
         AlbumRuntimeData("album_1", 1, {}, {MakeSet("forest", {"a"}), MakeSet("reef", {})}, {}, "", false,
                          false, false),
         false},
        {"a sticker of rarity NONE",
         AlbumRuntimeData("album_1", 1, {}, {MakeSet("forest", {"a"}, EStickerRarity::NONE)}, {}, "", false,
                          false, false),
         false},
        {"a set without gen id",
         AlbumRuntimeData("album_1", 1, {},
                          {StickersSetRuntimeData("forest", "", {{"forest", "a", EStickerRarity::RARE}})}, {},
                          "", false, false, false),
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.album.IsValid(), c.valid) << c.name;
    }
}

TEST(AlbumRuntimeData, LookupsOfMissingIdsFailNamingTheIdAndChangeNothing) {
    const AlbumRuntimeData album = MakeAlbum();

    // The set is looked up before the sticker, so an unknown set is reported by GetSetData and the
    // sticker id is not mentioned.
    try {
        album.SetStickerUnlockedState("desert", "a", true);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(
            error.what(),
            "AlbumRuntimeData->GetSetData: Set with id 'desert' not found in album with gen id 'album_1'");
    }
    try {
        album.SetStickerUnlockedState("forest", "z", true);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "StickersSetRuntimeData->GetStickerData: Sticker with id z not found in set forest");
    }
    // Neither failed call may have unlocked a sticker before throwing.
    EXPECT_EQ(album.UnlockedStickersCount(), 0);
}

TEST(AlbumRuntimeData, TwoStickersOfOneIdAreFoundAndSetAsTheFirst) {
    const AlbumRuntimeData album("album_1", 1, {}, {MakeSet("forest", {"a", "a"})}, {}, "", false, false,
                                 false);

    // The search stops at the first match, so the second "a" cannot be reached by id and stays
    // unviewed.
    album.SetStickerViewedState("forest", "a", true);

    EXPECT_TRUE(album.GetSetData("forest").Stickers()[0].IsViewed);
    EXPECT_FALSE(album.GetSetData("forest").Stickers()[1].IsViewed);
}

}  // namespace
