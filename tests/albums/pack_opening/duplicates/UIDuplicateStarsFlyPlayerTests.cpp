/*
 * Spawns duplicate badges through the fly player, hands them back as its prepared list, then flies
 * or clears that list. Both tests act on this list, so PrepareBadges has to run first. Each test
 * also destroys one badge from outside, to check that a dead entry does not stop the rest.
 */
#include "albums/pack_opening/duplicates/UIDuplicateStarsFlyPlayer.h"

#include <vector>

#include <gtest/gtest.h>

#include "albums/pack_opening/duplicates/UIConvertDuplicatesPlayer.h"
#include "albums/pack_opening/duplicates/UIDuplicateStarItem.h"
#include "albums/pack_opening/support/PackOpeningStagesRig.h"
#include "albums/ui/screen/UIOpenStarsStoreWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/TaskValue.h"

namespace pack_opening_testing {
namespace {

using PackOpening::UIDuplicateStarItem;
using PackOpening::UIDuplicateStarsFlyPlayer;

class UIDuplicateStarsFlyPlayerTest : public PackOpeningStagesRig {
protected:
    void SetUp() override {
        BuildScreen(albums_ui_testing::MakeAlbum(4, 3));
        auto& stage = MakeDuplicatesStage();
        stage.GetGameObject().Find("container")->SetActive(true);
        fly = stage.GetGameObject().GetComponent<UIDuplicateStarsFlyPlayer>();
    }
    // Badges popped up side by side, prepared for the finale.
    void PrepareBadges(int count) {
        // The appearances are started together and then waited for in one run. For a count of 3
        // the badges are numbered 1 to 3 and sit at x = -200, 0 and 200.
        std::vector<platform::Task<UIDuplicateStarItem*>> appearing;
        for (int i = 0; i < count; ++i) {
            appearing.push_back(
                fly->SpawnAndAppearAsync(i + 1, {-200.0f + 200.0f * static_cast<float>(i), 0.0f}, {}));
        }
        Run(0.5);
        std::vector<UIDuplicateStarItem*> badges;
        for (auto& task : appearing) {
            ASSERT_TRUE(task.IsCompleted());
            badges.push_back(testing_support::ValueOf(task));
        }
        fly->ReplacePreparedStars(badges);
    }

    UIDuplicateStarsFlyPlayer* fly = nullptr;
};

TEST_F(UIDuplicateStarsFlyPlayerTest, ABadgeDestroyedInFlightDropsOutWhileTheOthersArrive) {
    PrepareBadges(3);
    const platform::Ref<UIDuplicateStarItem> lost = fly->PreparedStars()[1];
    std::vector<double> arrivals;

    Mark();
    platform::Task<void> finale = fly->PlayPreparedStarsFlyAsync(*starsButton->FXTargetPoint(), 0.03f,
                                                                 [&] { arrivals.push_back(Now()); }, {});
    Run(0.2);
    // At 0.2 s the starts at 0, 0.03 and 0.06 s have passed and the first arrival, near 0.449 s,
    // is still ahead, so this badge is lost in mid-flight.
    platform::Destroy(lost->GetGameObject());
    RunUntil([&] { return finale.IsCompleted() || finale.IsCanceled(); });

    ASSERT_TRUE(finale.IsCompleted());
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_NEAR(arrivals[0], 0.449, 0.008);
    // The third badge keeps its own start at 2 * 0.03 = 0.06 s. Moving up into the lost badge's
    // slot would give 0.479 s and miss the tolerance.
    EXPECT_NEAR(arrivals[1], 0.06 + 0.449, 0.008);
    EXPECT_TRUE(fly->PreparedStars().empty());
}

TEST_F(UIDuplicateStarsFlyPlayerTest, ClearingDestroysEveryPreparedBadgeThatIsLeft) {
    PrepareBadges(3);
    platform::DestroyImmediate(fly->PreparedStars()[0]->GetGameObject());

    fly->ClearPreparedStars();
    // One step runs before the search, so that a destruction that takes effect late is counted
    // too.
    Run(Dt);

    EXPECT_TRUE(fly->PreparedStars().empty());
    EXPECT_TRUE(fly->GetGameObject()
                    .Find("container/stars")
                    ->GetComponentsInChildren<UIDuplicateStarItem>(true)
                    .empty());
}

}  // namespace
}  // namespace pack_opening_testing
