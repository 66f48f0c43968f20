// The store's badges over the game's extra items (the rig's "Hard": free then ad; "skins_booster":
// free) and a held-boosters count: which groups show a badge, what the count adds up, and that every
// extra-items or booster change is announced.
#include "economy/store/screen/StoreBadgesService.h"

#include <gtest/gtest.h>

#include "economy/store/ExtraItemsService.h"
#include "composition/economy/store/StoreScreenFixture.h"

namespace brevok::Store {
namespace {

class StoreBadgesServiceTest : public store_screen_tests::StoreScreenFixture {
protected:
    void SetUp() override {
        _container.Start();
        Badges().Changed.Subscribe([this] { ++_changes; });
    }
    ExtraItemsService& ExtraItems() { return rig.Get<ExtraItemsService>(); }
    int _changes = 0;
};

TEST_F(StoreBadgesServiceTest, FreeItemsAlwaysShowABadgeAndAdItemsOnlyWhenTheConfigSaysSo) {
    EXPECT_TRUE(Badges().IsExtraItemBadgeVisible("Hard"));
    EXPECT_FALSE(Badges().IsExtraItemBadgeVisible("Unknown"));
    EXPECT_EQ(Badges().GetCount(), 2);

    ExtraItems().Claim("Hard", app::ECostType::FREE, 0, "store");
    EXPECT_FALSE(Badges().IsExtraItemBadgeVisible("Hard")) << "the ad item";
    rig.Get<ExtraItemsConfig>().SetBadgeForItemsByAds(true);
    EXPECT_TRUE(Badges().IsExtraItemBadgeVisible("Hard"));
    EXPECT_EQ(Badges().GetCount(), 1) << "the count takes free items only";

    ExtraItems().Claim("Hard", app::ECostType::ADS, 1, "store");
    ExtraItems().Claim("skins_booster", app::ECostType::FREE, 0, "slot");
    EXPECT_FALSE(Badges().IsExtraItemBadgeVisible("Hard")) << "nothing left today";
    EXPECT_FALSE(Badges().HasAnyBadge());
    EXPECT_EQ(Badges().GetCount(), 0);
    EXPECT_EQ(_changes, 3);

    boosters.Set(2);
    EXPECT_TRUE(Badges().HasBoosters());
    EXPECT_TRUE(Badges().HasAnyBadge());
    EXPECT_EQ(Badges().GetCount(), 2);
    EXPECT_EQ(_changes, 4);
}

TEST_F(StoreBadgesServiceTest, ItStopsAnnouncingOnceDisposed) {
    _container.Dispose();
    boosters.Set(1);
    ExtraItems().Claim("Hard", app::ECostType::FREE, 0, "store");
    EXPECT_EQ(_changes, 0);
}

}  // namespace
}  // namespace brevok::Store
