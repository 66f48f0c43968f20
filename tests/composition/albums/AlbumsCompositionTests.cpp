/*
 * Starts the composed application headless and checks that the albums are connected to the
 * features around them: rewards, reward icons, offers and the menu's window queue. Each test
 * creates its own HeadlessComposedApp, and Start hands back the container from which both sides
 * are resolved. An action on one service is then observed through another, as when a collected
 * reward shows up in the pack provider's count. The app object has to live as long as the
 * references taken from its container.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "app/info/IDateTimeProvider.h"
#include "composition/support/HeadlessComposedApp.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "menu/shell/IOrderedShowWindow.h"
#include "offers/trackers/IOffersAlbumsProvider.h"

namespace project {
namespace {

namespace Albums = brevok::App::Albums;

TEST(AlbumsCompositionTest, StickerPackRewardsQueueOnePackPerUnitInTheAlbumsQueue) {
    testing_support::HeadlessComposedApp game;
    platform::di::Container& container = game.Start();
    auto& packs = container.Resolve<Albums::AlbumsStickerPackProvider>();
    // The count is taken first and compared as a difference, so packs already queued at start do
    // not matter: a reward of 2 must give before + 2.
    const int before = packs.Count();

    project::Rewards::RewardEntityData reward;
    reward.RewardType = project::Rewards::ERewardType::STICKERS_PACK;
    reward.RewardId = "albums_daily";
    reward.RewardAmount = 2;
    ASSERT_TRUE(container.Resolve<project::Rewards::RewardsCollector>().CollectReward(reward, "test", "test",
                                                                                      0, "test"));

    EXPECT_EQ(packs.Count(), before + 2);
    // The cast brings both addresses to the same interface type before they are compared, which
    // proves that the rewards side and the albums side share one object.
    EXPECT_EQ(&container.Resolve<project::Rewards::IStickerPackQueue>(),
              static_cast<project::Rewards::IStickerPackQueue*>(&packs));
}

TEST(AlbumsCompositionTest, AStickerPackRewardShowsItsPackStylesIcon) {
    testing_support::HeadlessComposedApp game;
    platform::di::Container& container = game.Start();
    const auto& icons = container.Resolve<project::Rewards::RewardsIconsProvider>();

    // Both lookups use the same reward type and differ only in the id, so the icon has to be
    // chosen by the pack.
    EXPECT_EQ(icons.GetRewardIconSprite(project::Rewards::ERewardType::STICKERS_PACK, "albums_common"),
              "images/albums/packs/pack_green_icon.png");
    EXPECT_EQ(icons.GetRewardIconSprite(project::Rewards::ERewardType::STICKERS_PACK, "albums_start"),
              "images/albums/packs/pack_gold_icon.png");
}

TEST(AlbumsCompositionTest, OffersFollowTheCurrentAlbumAndItsEnd) {
    testing_support::HeadlessComposedApp game;
    platform::di::Container& container = game.Start();
    auto& offers = container.Resolve<brevok::OfferSystem::IOffersAlbumsProvider>();
    int updates = 0;
    bool newAlbum = false;
    offers.DataUpdated.Subscribe([&](bool isNew) {
        ++updates;
        newAlbum = isNew;
    });
    app::DateTime end;
    // No end time may be available before an album is generated, so the later success is due to
    // GenerateRuntimeData.
    EXPECT_FALSE(offers.TryGetActiveEndTime(end));

    // One moment is used both to generate the album and to judge its end, so time passing between
    // the calls cannot affect the comparison.
    const app::DateTime now = container.Resolve<Dravik::AppInfo::IDateTimeProvider>().Now();
    container.Resolve<Albums::AlbumGeneratorController>().GenerateRuntimeData(now);

    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(newAlbum);
    EXPECT_TRUE(offers.TryGetActiveEndTime(end));
    EXPECT_GT(end, now);
}

TEST(AlbumsCompositionTest, TheAlbumsTakeTheirTurnsInTheMenuWindowsQueue) {
    testing_support::HeadlessComposedApp game;
    platform::di::Container& container = game.Start();
    std::vector<std::string> ids;
    for (brevok::Menu::IOrderedShowWindow* window :
         container.ResolveAll<brevok::Menu::IOrderedShowWindow>()) {
        // Other windows are skipped, so only the relative order of these two is fixed and new
        // windows may be added between them.
        if (window->WindowOrderId() == "albums" || window->WindowOrderId() == "stickers_packs_by_level") {
            ids.push_back(window->WindowOrderId());
        }
    }
    // Packs by wins after the albums' own turn, which makes the album the wins count for.
    EXPECT_EQ(ids, (std::vector<std::string>{"albums", "stickers_packs_by_level"}));
}

}  // namespace
}  // namespace project
