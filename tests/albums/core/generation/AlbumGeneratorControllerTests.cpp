/*
 * Follows album generation through the started rig: the reward queue and the stars are emptied,
 * the new album is stored, and then the listeners hear of it. Regeneration rebuilds the current
 * album under its old number and start time, and a configuration that cannot produce an album must
 * fail before any of these effects. The tests watch the queue, the store and the events together,
 * because the order of the effects matters as much as the result.
 */
#include "albums/core/generation/AlbumGeneratorController.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "albums/core/currency/AlbumStarsCurrencyProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/support/AlbumsCoreRig.h"

namespace {

using namespace albums_testing;
using namespace brevok::App::Albums;

TEST(AlbumGeneratorController, NewAlbumIsNumberedOnStartsNowAndEmptiesQueueAndStarsFirst) {
    AlbumsCoreRig rig;
    rig.Start();
    auto& generator = rig.Get<AlbumGeneratorController>();
    auto& controller = rig.Get<AlbumsCurrentRuntimeDataController>();
    // A balance other than zero, so "stars 0" in the recorded lines proves a reset.
    rig.Get<AlbumStarsCurrencyProvider>().Earn("test", 40);
    std::vector<std::string> order;
    rig.packQueue.onClear = [&] { order.push_back("queue cleared"); };
    // Records the stars and the commit count at the moment of the event, which shows what a
    // listener would find already done.
    controller.DataUpdated.Subscribe([&](bool isNew) {
        order.push_back(std::string("updated ") + (isNew ? "new" : "old") + ", stars " +
                        std::to_string(static_cast<int>(rig.Stars())) + ", saves " +
                        std::to_string(rig.store.saves));
    });
    generator.DataGenerated.Subscribe(
        [&](const AlbumRuntimeData& album) { order.push_back("generated " + std::to_string(album.Number)); });
    // Commits made during start and earning are left out of the count.
    rig.store.saves = 0;

    const AlbumRuntimeData first = generator.GenerateRuntimeData(rig.clock.now);
    const AlbumRuntimeData second = generator.GenerateRuntimeData(rig.clock.now);

    EXPECT_EQ(first.Number, 1);
    EXPECT_EQ(second.Number, 2);
    // Listeners of DataUpdated already see the stars reset and the album committed, with one
    // commit per album, and DataGenerated follows last. Moving the reset or the save after the
    // event would change these lines.
    EXPECT_EQ(order,
              (std::vector<std::string>{"queue cleared", "updated new, stars 0, saves 1", "generated 1",
                                        "queue cleared", "updated new, stars 0, saves 2", "generated 2"}));
    EXPECT_EQ(second.GenId, "album_1");
    EXPECT_EQ(second.StartTimestamp(), rig.clock.now);
    // The daily pack date begins at the album's start, the rig's 1 March 10:00, in the same text
    // form as the saved start.
    EXPECT_EQ(second.DailyPackData._lastDailyPackIssueDateSerialized, "2025-03-01 10:00:00Z");
    EXPECT_EQ(second.StickersSets().size(), 4u);
    EXPECT_FALSE(second.IsStartPackGranted);
    const auto saved = nlohmann::ordered_json::parse(rig.store.GetString("albums.runtime"));
    EXPECT_EQ(saved.at("AlbumNumber"), 2);
    EXPECT_TRUE(controller.CurrentRuntimeData().HasSameValues(second));
}

TEST(AlbumGeneratorController, RegenerationKeepsNumberAndStartAndClearsEveryFlag) {
    AlbumsCoreRig rig;
    rig.Start();
    auto& generator = rig.Get<AlbumGeneratorController>();
    auto& controller = rig.Get<AlbumsCurrentRuntimeDataController>();
    const AlbumRuntimeData album = generator.GenerateRuntimeData(rig.clock.now);
    const StickersSetRuntimeData& set = album.StickersSets()[0];
    // Sets one flag of each kind at sticker, set and album level, so that a flag surviving the
    // rebuild would show.
    controller.SetStickerUnlockedState(set.SetId, set.Stickers()[0].Id, true, true);
    controller.SetStickerViewedState(set.SetId, set.Stickers()[0].Id, true, true);
    controller.SetSetRewardClaimedState(set.SetId, true, true);
    controller.SetAlbumRewardClaimedState(true, true);
    // Three days later, so a kept start time cannot be mistaken for the current time.
    rig.clock.now = app::DateTime::FromParts(2025, 3, 4, 12, 0, 0);

    const AlbumRuntimeData rebuilt = generator.RegenerateCurrentAlbumRuntimeData();

    EXPECT_EQ(rebuilt.Number, album.Number);
    EXPECT_EQ(rebuilt.StartTimestamp(), album.StartTimestamp());
    EXPECT_EQ(rebuilt.UnlockedStickersCount(), 0);
    EXPECT_FALSE(rebuilt.StickersSets()[0].Stickers()[0].IsViewed);
    EXPECT_FALSE(rebuilt.StickersSets()[0].IsRewardClaimed);
    EXPECT_FALSE(rebuilt.IsRewardClaimed);
    // The single clear belongs to the first generation; rebuilding leaves the queued packs alone.
    EXPECT_EQ(rig.packQueue.clears, 1);
    EXPECT_TRUE(controller.CurrentRuntimeData().HasSameValues(rebuilt));
}

TEST(AlbumGeneratorController, ConfigurationThatCannotMakeAnAlbumThrowsBeforeAnythingChanges) {
    struct Case {
        const char* name;
        AlbumsConfig config;
        AlbumConfigsContainer container;
    };
    AlbumConfigsContainer noAlbumRow = MakeContainer(4, 4, {2});
    // Removes the album rows only, so this case fails for that reason while sets and packs are
    // still there.
    noAlbumRow.AlbumsGenDataContainer().SetBalance({});
    const std::vector<Case> cases = {
        {"no album row", MakeConfig(6, 3), noAlbumRow},
        {"no set configs", MakeConfig(0, 3), MakeContainer(4, 4, {2})},
        {"no set rows", MakeConfig(6, 3), MakeContainer(4, 0, {2})},
    };
    for (const Case& c : cases) {
        AlbumsCoreRig rig(c.config, c.container);
        rig.Start();
        // Start may commit on its own, and only commits made by the failed generation should
        // count.
        rig.store.saves = 0;

        EXPECT_THROW((void)rig.Get<AlbumGeneratorController>().GenerateRuntimeData(rig.clock.now),
                     std::runtime_error)
            << c.name;

        // An untouched queue, no commit and no current album show that the configuration is
        // checked before the first side effect. Otherwise a failure would cost the player queued
        // packs without giving a new album.
        EXPECT_EQ(rig.packQueue.clears, 0) << c.name;
        EXPECT_EQ(rig.store.saves, 0) << c.name;
        EXPECT_FALSE(rig.Get<AlbumsCurrentRuntimeDataController>().HasCurrentAlbumRuntimeData()) << c.name;
    }
}

TEST(AlbumGeneratorController, AlbumsOpenFromTheFirstAlbumRowsLevel) {
    AlbumsCoreRig rig;
    rig.Start();
    const auto& generator = rig.Get<AlbumGeneratorController>();

    EXPECT_EQ(generator.GetAvailableFromLevel(), 7);
    // The opening level itself is included: 6 is refused, 7 is accepted.
    EXPECT_FALSE(generator.IsGenerationAvailableForLevel(6));
    EXPECT_TRUE(generator.IsGenerationAvailableForLevel(7));
}

}  // namespace
