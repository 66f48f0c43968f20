/*
 * Checks the analytics events that the albums code sends, through a rig whose wrapper keeps them
 * and whose clock the tests set. Most tests generate an album or change its runtime data, then
 * compare the full ordered list of meta-progression events, so an extra, missing or misplaced
 * event fails them. Tests interested only in later changes clear the sent events after generation,
 * which itself reports starts. The last test calls the trackers directly and checks their
 * parameters one by one.
 */
#include "albums/core/analytics/AlbumsAnalyticsService.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/analytics/AlbumsItemReceiveAnalytics.h"
#include "albums/core/analytics/StickerActionAnalytics.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/support/AlbumsCoreRig.h"

namespace {

using namespace albums_testing;
using namespace brevok::App::Albums;
using Params = std::map<std::string, std::string>;

// "id type progress action time season" of every meta-progression event.
std::vector<std::string> Progressions(const AlbumsCoreRig& rig) {
    // Flattens each event into one string so that a whole sequence can be compared at once. A
    // missing parameter makes at() throw, which fails the test instead of leaving a gap in the
    // line.
    std::vector<std::string> lines;
    for (const auto& event : rig.analytics.wrapper.Named("meta_progression")) {
        const Params& p = event.parameters;
        lines.push_back(p.at("id") + " " + p.at("type") + " " + p.at("progress") + " " + p.at("action") +
                        " " + p.at("time") + " " + p.at("season_num"));
    }
    return lines;
}

TEST(AlbumsAnalyticsService, ProgressRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        int found;
        int total;
        int progress;
    };
    // 33/120 is 27.5 and goes up to 28, while 1/8 is 12.5 and goes down to 12; likewise 37.5 gives
    // 38 and 62.5 gives 62. Rounding halves up would give 13 and 63. An empty total gives 0 rather
    // than a division by zero.
    for (const Case& c : {Case{33, 120, 28}, Case{1, 8, 12}, Case{3, 8, 38}, Case{5, 8, 62}, Case{0, 0, 0},
                          Case{9, 9, 100}, Case{1, 3, 33}}) {
        EXPECT_EQ(AlbumsAnalyticsService::CalculateProgress(c.found, c.total), c.progress)
            << c.found << "/" << c.total;
    }
}

TEST(AlbumsAnalyticsService, NewAlbumStartsTheAlbumThenEachSetInOrder) {
    AlbumsCoreRig rig(MakeConfig(8, 3), MakeContainer(6, 6, {3}));
    rig.Start();

    (void)rig.Get<AlbumGeneratorController>().GenerateRuntimeData(rig.clock.now);

    // Seven events for six sets: the album itself comes first, then the sets, numbered from 1 in
    // their ids.
    EXPECT_EQ(Progressions(rig),
              (std::vector<std::string>{"album album 0 start 0 1", "album/1 album/set 0 start 0 1",
                                        "album/2 album/set 0 start 0 1", "album/3 album/set 0 start 0 1",
                                        "album/4 album/set 0 start 0 1", "album/5 album/set 0 start 0 1",
                                        "album/6 album/set 0 start 0 1"}));
}

TEST(AlbumsAnalyticsService, AlbumChangesReportProgressWithTheAlbumsDays) {
    AlbumsCoreRig rig(MakeConfig(2, 4), MakeContainer(2, 2, {4}));
    rig.Start();
    auto& controller = rig.Get<AlbumsCurrentRuntimeDataController>();
    const AlbumRuntimeData album = rig.Get<AlbumGeneratorController>().GenerateRuntimeData(rig.clock.now);
    const StickersSetRuntimeData& set = album.StickersSets()[0];
    // Drops the start events from generation, so the list below holds only what the five changes
    // send.
    rig.analytics.wrapper.sent.clear();
    // Moves the time field from the 0 of a freshly generated album to 2 in each event below.
    rig.clock.now = app::DateTime::FromParts(2025, 3, 4, 9, 59, 59);

    controller.SetStickerUnlockedState(set.SetId, set.Stickers()[0].Id, true, false);
    // The same unlock again: it sends another set and album pair, but the sticker is not counted
    // twice, so progress stays at 25 and 12.
    controller.SetStickerUnlockedState(set.SetId, set.Stickers()[0].Id, true, false);
    controller.SetSetRewardClaimedState(set.SetId, true, false);
    controller.SetAlbumRewardClaimedState(true, false);
    controller.SetExpiredState(true, false);

    // One sticker of 4 is 25 for the set, and one of 8 is 12.5, rounded to 12, for the album.
    // Claiming the set reward reports the set's real 25 as complete, whereas claiming the album
    // reward reports 100 whatever was found. Expiry goes back to the real 12.
    EXPECT_EQ(Progressions(rig),
              (std::vector<std::string>{"album/1 album/set 25 update 2 1", "album album 12 update 2 1",
                                        "album/1 album/set 25 update 2 1", "album album 12 update 2 1",
                                        "album/1 album/set 25 complete 2 1", "album album 100 complete 2 1",
                                        "album album 12 expired 2 1"}));
}

TEST(AlbumsAnalyticsService, FoundStickersReportNewAndDuplicateButNotAnOwnedOne) {
    AlbumsCoreRig rig(MakeConfig(2, 4), MakeContainer(2, 2, {1, 1, 1, 1}));
    rig.Start();
    const AlbumRuntimeData album = rig.Get<AlbumGeneratorController>().GenerateRuntimeData(rig.clock.now);
    rig.analytics.wrapper.sent.clear();
    const std::string set = album.StickersSets()[1].SetId;
    // The two flags choose the action: false, false is reported as new and true, true as a
    // duplicate, while false, true sends nothing. The skipped entry has a rarity of its own, so it
    // would stand out in the result.
    const std::vector<AlbumsAnalyticsService::FoundSticker> stickers = {
        {set, EStickerRarity::RARE, false, false},
        {set, EStickerRarity::COMMON, true, true},
        {set, EStickerRarity::EPIC, false, true},
    };

    rig.Get<AlbumsAnalyticsService>().TrackStickerFoundAnalytics(stickers);

    EXPECT_EQ(Progressions(rig), (std::vector<std::string>{"rare album/sticker 2 found_new 0 1",
                                                           "common album/sticker 2 found_duplicate 0 1"}));
}

TEST(AlbumsAnalytics, RecordsCarryTheirParameters) {
    // No album is generated here: the trackers get all their values as arguments.
    AlbumsCoreRig rig;
    rig.Start();

    rig.Get<AlbumActionAnalytics>().TrackGetStickersPack("level_win");
    rig.Get<AlbumActionAnalytics>().TrackGetSticker("album", EStickerRarity::LEGENDARY);
    rig.Get<StickerActionAnalytics>().TrackGet(EStickerRarity::COMMON, true, 12, 36, "set_2", 3, 9,
                                               "albums_daily");
    rig.Get<AlbumsItemReceiveAnalytics>().TrackStickerReceived("set_2_4", EStickerRarity::UNCOMMON,
                                                               "albums_daily", 1);

    const auto actions = rig.analytics.wrapper.Named("album_action");
    // An assert rather than an expect, since indexing a shorter list below would be undefined
    // behaviour.
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].parameters.at("action"), "get_pack");
    EXPECT_EQ(actions[0].parameters.at("reason"), "level_win");
    // A pack has no single rarity, so the parameter is left out altogether instead of being sent
    // empty.
    EXPECT_EQ(actions[0].parameters.count("rarity"), 0u);
    EXPECT_EQ(actions[1].parameters.at("action"), "get_card");
    EXPECT_EQ(actions[1].parameters.at("rarity"), "legendary");
    const auto stickers = rig.analytics.wrapper.Named("sticker_action");
    ASSERT_EQ(stickers.size(), 1u);
    const Params& p = stickers[0].parameters;
    EXPECT_EQ(p.at("action"), "get");
    EXPECT_EQ(p.at("rarity"), "common");
    EXPECT_EQ(p.at("uniq_stickers"), "12");
    EXPECT_EQ(p.at("album_size"), "36");
    EXPECT_EQ(p.at("set_name"), "set_2");
    // The found and total counts, 3 and 9, are joined into one text parameter.
    EXPECT_EQ(p.at("set_completeness"), "3/9");
    EXPECT_EQ(p.at("stickerpack_name"), "albums_daily");
    const auto received = rig.analytics.wrapper.Named("item_receive");
    ASSERT_EQ(received.size(), 1u);
    // The id joins the sticker's id and its lower-case rarity with a slash, so the same sticker id
    // with another rarity would be a different item.
    EXPECT_EQ(received[0].parameters.at("id"), "set_2_4/uncommon");
    EXPECT_EQ(received[0].parameters.at("type"), "sticker");
    // The pack name passed in gets a fixed prefix here, unlike in the sticker action above, which
    // carries it unchanged.
    EXPECT_EQ(received[0].parameters.at("placement"), "sticker_pack_albums_daily");
    EXPECT_EQ(received[0].parameters.at("cost"), "0");
}

}  // namespace
