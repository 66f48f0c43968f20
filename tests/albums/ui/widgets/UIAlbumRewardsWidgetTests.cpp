/*
 * Checks the row of album rewards: which item is marked as the grand prize, how items are reused
 * between rebuilds, and how the row looks before and after collection. Plain rewards and skin
 * fragments come from two separate factories but share one line of children, so the tests look at
 * both the factories' used items and the sibling order in the scene. Most tests call SetData
 * several times on one row, which makes leftovers from the previous content visible.
 */
#include "albums/ui/widgets/UIAlbumRewardsWidget.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/ui/support/AlbumsWidgetsRig.h"
#include "albums/ui/widgets/UIAlbumRewardItem.h"
#include "albums/ui/widgets/UIAlbumSkinRewardItem.h"
#include "battle/rewards/BaseRewardData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/AllocationCounter.h"

namespace albums_ui_testing {
namespace {

using brevok::App::Albums::UI::UIAlbumRewardItem;
using brevok::App::Albums::UI::UIAlbumRewardsWidget;
using brevok::App::Albums::UI::UIAlbumSkinRewardItem;
using project::Rewards::RewardDataList;

// The id is not checked here. An unknown one such as "NoSuchCurrency" still makes a reward, which
// the row then leaves out when it converts the list.
project::Rewards::RewardDataPtr Currency(std::string id, int amount) {
    return std::make_shared<project::Rewards::CurrencyRewardData>(std::move(id), amount);
}
project::Rewards::RewardDataPtr Fragments(std::string skin, int amount) {
    return std::make_shared<project::Rewards::SkinFragmentsRewardData>(std::move(skin), amount);
}

// Each test gets a freshly built row, so counts of instantiated items start from that test's own
// first SetData.
class UIAlbumRewardsWidgetTest : public AlbumsWidgetsRig {
protected:
    void SetUp() override {
        Build();
        _row = Make<UIAlbumRewardsWidget>("ui/albums/rewards_row");
        ASSERT_NE(_row, nullptr);
        Frame();
    }
    // The grand-prize marks of the plain items, in order.
    std::vector<bool> Marks() const {
        // Only the plain factory is read, so a skin item between two plain ones does not appear in
        // the result.
        std::vector<bool> marks;
        for (const auto& item : _row->RewardItemsFactory()->UsedItems()) {
            marks.push_back(item.Get()->GetGameObject().Find("grand_prize")->ActiveSelf());
        }
        return marks;
    }

    UIAlbumRewardsWidget* _row = nullptr;
};

// The middle is found among the rewards that convert, not in the list passed in. Of four with one
// dropped, three remain and index 1 is marked; of three with one dropped, two remain and there is
// no middle.
TEST_F(UIAlbumRewardsWidgetTest, OnlyTheMiddleOfAnOddCountOfConvertedRewardsIsTheGrandPrize) {
    struct {
        const char* name;
        RewardDataList rewards;
        std::vector<bool> marks;
    } const cases[] = {
        {"one", {Currency("Soft", 10)}, {true}},
        {"two", {Currency("Soft", 10), Currency("Hard", 2)}, {false, false}},
        {"three", {Currency("Soft", 10), Currency("Hard", 2), Currency("Soft", 30)}, {false, true, false}},
        {"four",
         {Currency("Soft", 1), Currency("Hard", 2), Currency("Soft", 3), Currency("Hard", 4)},
         {false, false, false, false}},
        {"three with one that does not convert: two remain, none marked",
         {Currency("Soft", 10), Currency("NoSuchCurrency", 5), Currency("Hard", 2)},
         {false, false}},
        {"four with one that does not convert: the second of three",
         {Currency("Soft", 10), Currency("NoSuchCurrency", 5), Currency("Hard", 2), Currency("Soft", 7)},
         {false, true, false}},
    };
    for (const auto& c : cases) {
        // The same row serves every case, so a mark must also be taken away: the single item of
        // "one" is the grand prize, while no item of "two" may be.
        _row->SetData(c.rewards, false);
        EXPECT_EQ(Marks(), c.marks) << c.name;
    }
    EXPECT_TRUE(UIAlbumRewardsWidget::IsGrandPrize(2, 5));
    // An empty row has an odd-looking first index but no middle, so index 0 of 0 must be refused.
    EXPECT_FALSE(UIAlbumRewardsWidget::IsGrandPrize(0, 0));
}

TEST_F(UIAlbumRewardsWidgetTest, ItemsShowIconsAndAmountsInOrderAndRebuildsReuseThemInTheSameOrder) {
    const RewardDataList rewards = {Currency("Soft", 120), Currency("Hard", 0), Currency("Soft", 5)};
    _row->SetData(rewards, false);
    // The addresses are kept to compare identity later; equal texts would not prove that the same
    // items came back.
    std::vector<UIAlbumRewardItem*> first;
    for (const auto& item : _row->RewardItemsFactory()->UsedItems()) {
        first.push_back(item.Get());
    }
    ASSERT_EQ(first.size(), 3u);
    platform::Text* amount0 = first[0]->GetGameObject().Find("amount")->GetComponent<platform::Text>();
    platform::Text* amount1 = first[1]->GetGameObject().Find("amount")->GetComponent<platform::Text>();
    EXPECT_EQ(amount0->DisplayedText(), "120");
    EXPECT_FALSE(amount1->IsEnabled()) << "an amount of 0 is not shown";
    EXPECT_FALSE(
        first[0]->GetGameObject().Find("icon")->GetComponent<platform::Image>()->SpriteName().empty());

    // Clearing hides the items but keeps them for reuse, which is why the pointers in first may
    // still be followed.
    _row->Clear();
    EXPECT_FALSE(first[0]->GetGameObject().ActiveSelf());
    _row->SetData(rewards, true);

    std::vector<UIAlbumRewardItem*> second;
    for (const auto& item : _row->RewardItemsFactory()->UsedItems()) {
        second.push_back(item.Get());
    }
    // Reuse has to keep the order as well. A pool that handed back the last released item first
    // would return the same three reversed and fail here.
    EXPECT_EQ(second, first);
    EXPECT_EQ(_row->RewardItemsFactory()->InstantiatedCount(), 3);
    EXPECT_TRUE(first[0]->GetGameObject().ActiveSelf());
    // The third item must also be the third child, since the order on screen comes from the
    // siblings and not from the factory's list.
    EXPECT_EQ(first[2]->GetGameObject().Parent()->GetChild(2), &first[2]->GetGameObject());

    _row->SetData(RewardDataList{Currency("Hard", 1)}, true);
    EXPECT_EQ(_row->RewardItemsFactory()->UsedItems().size(), 1u);
    EXPECT_FALSE(first[1]->GetGameObject().ActiveSelf()) << "released items wait inactive";
    // Going from three rewards to one neither destroys nor creates items, so the total stays at 3.
    EXPECT_EQ(_row->RewardItemsFactory()->InstantiatedCount(), 3);
}

TEST_F(UIAlbumRewardsWidgetTest, RefreshingWithTheSameRewardsAllocatesNothing) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocations are not counted in this build";
    }
    const RewardDataList rewards = {Currency("Soft", 120), Currency("Hard", 3), Currency("Soft", 5)};
    // The first set creates the items and the frame lets pending work settle, so the count below
    // covers a pure refresh.
    _row->SetData(rewards, false);
    Frame();

    // The reward list is built beforehand, because its own allocations would otherwise be counted.
    // Marks() also allocates and is therefore called after the measurement.
    const std::size_t allocations = testing_support::CountAllocations([&] { _row->SetData(rewards, false); });

    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));
}

TEST_F(UIAlbumRewardsWidgetTest, TheLookFollowsTheCollectedFlag) {
    auto alpha = [this](const char* path) {
        return _row->GetGameObject().Find(path)->GetComponent<platform::CanvasGroup>()->Alpha();
    };
    _row->SetData(RewardDataList{Currency("Soft", 1)}, false);
    EXPECT_EQ(alpha("collected"), 0.0f);
    EXPECT_EQ(alpha("not_collected"), 1.0f);

    // Both alphas swap within this call: no frame runs before they are read.
    _row->OnRewardCollected();
    EXPECT_EQ(alpha("collected"), 1.0f);
    EXPECT_EQ(alpha("not_collected"), 0.0f);
}

// The skin item sits in the middle of three, so it would be the grand prize in both cases. For
// "fort" the new-skin mark takes that place; for "scout" the grand prize shows.
TEST_F(UIAlbumRewardsWidgetTest, ASkinNotOwnedShowsTheNewSkinMarkAndNeverTheGrandPrize) {
    struct {
        const char* skin;
        bool newSkin;
        bool grandPrize;
    } const cases[] = {{"fort", true, false}, {"scout", false, true}};
    for (const auto& c : cases) {
        _row->SetData(RewardDataList{Currency("Soft", 1), Fragments(c.skin, 5), Currency("Hard", 1)}, false);

        const auto& skins = _row->SkinRewardItemsFactory()->UsedItems();
        // Exactly one used item also proves that the skin item of the previous case was released.
        ASSERT_EQ(skins.size(), 1u) << c.skin;
        UIAlbumSkinRewardItem* item = skins[0].Get();
        EXPECT_EQ(item->IsNewSkinShown(), c.newSkin) << c.skin;
        EXPECT_EQ(item->IsGrandPrizeShown(), c.grandPrize) << c.skin;
        // The item's answers and the active objects in the scene are checked separately, so the
        // two cannot drift apart unnoticed.
        EXPECT_EQ(item->GetGameObject().Find("new_skin")->ActiveSelf(), c.newSkin) << c.skin;
        EXPECT_EQ(item->GetGameObject().Find("grand_prize")->ActiveSelf(), c.grandPrize) << c.skin;
        // The skin item must be child 1, between the plain items, although another factory made
        // it.
        EXPECT_EQ(item->GetGameObject().Parent()->GetChild(1), &item->GetGameObject()) << c.skin;
        // The plain items hold positions 0 and 2 of three. Counting them apart from the skin item
        // would give other positions.
        EXPECT_EQ(Marks(), (std::vector<bool>{false, false})) << "the plain items beside it";
    }
}

}  // namespace
}  // namespace albums_ui_testing
