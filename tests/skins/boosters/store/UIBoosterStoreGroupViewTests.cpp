// The Boosters group over the shipped template: the blue slot in the extra-booster view while it
// offers today's extra booster and back in its place once a booster is held, a claim that opens
// as a held booster, two fast taps on a paid slot that buy once, the onboarding priority, and the
// info button's popup.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/boosters/store/BoosterGroupFixture.h"
#include "skins/boosters/store/UIBoosterSlotActionButton.h"
#include "skins/boosters/store/UIBoosterStoreGroupView.h"
#include "skins/boosters/store/UIExtraBoosterItemView.h"

namespace brevok::Boosters {
namespace {

// Works on the whole group, so taps go through the same buttons a player would press and results
// are read from the parts, the booster screen and the popups.
class UIBoosterStoreGroupViewTest : public booster_slots_testing::BoosterGroupFixture {
protected:
    void SetUp() override {
        _root = &Make("ui/store/boosters_group");
        _view = _root->GetComponent<UIBoosterStoreGroupView>();
        ASSERT_NE(_view, nullptr);
        Frame();
    }

    // A part counts as shown only if its parents are active too, so "extra_booster/action/free"
    // proves the whole chain and not just the last flag.
    [[nodiscard]] bool Shown(const char* path) const { return _root->Find(path)->ActiveInHierarchy(); }
    [[nodiscard]] std::string TextOf(const char* path) const {
        return platform::FindPart<platform::Text>(*_root, path)->DisplayedText();
    }
    // Returns the result of Click, so a test can assert that the button accepted the press before
    // it checks the effects.
    bool Tap(const char* path) { return platform::FindPart<platform::Button>(*_root, path)->Click(); }

    platform::GameObject* _root = nullptr;
    UIBoosterStoreGroupView* _view = nullptr;
};

TEST_F(UIBoosterStoreGroupViewTest, TheBlueSlotTakesTheExtraViewWhileItOffersTheDaysBooster) {
    _view->SetupBeforeShow("store", false);

    EXPECT_FALSE(Shown("booster_blue"));
    EXPECT_TRUE(Shown("extra_booster"));
    EXPECT_TRUE(Shown("extra_booster/action/free"));
    EXPECT_TRUE(Shown("extra_booster/badge"));
    EXPECT_TRUE(Shown("booster_gold/action/price"));
    // The price in this fixture is 90, and the purchase test below subtracts the same amount.
    EXPECT_EQ(TextOf("booster_gold/action/price/amount"), "90");

    // The tap is on the slot as a whole, not on its action part, and must still run the slot's
    // current action.
    ASSERT_TRUE(Tap("extra_booster"));

    // A fatal check, because the next lines index the first entry.
    ASSERT_EQ(Screen().shown.size(), 1u);
    EXPECT_EQ(Screen().shown[0].boosterId, "booster_1");
    EXPECT_TRUE(Screen().shown[0].takeFromInventory) << "a claimed booster opens as a held one";
    // The claim put the booster into the inventory and asking the screen to open it took nothing
    // out.
    EXPECT_EQ(Get<BoosterInventoryService>().GetAmount("booster_1"), 1);
    EXPECT_TRUE(Shown("booster_blue")) << "a held booster comes before the ad one";
    EXPECT_FALSE(Shown("extra_booster"));
    EXPECT_EQ(TextOf("booster_blue/action/inventory/amount"), "1/1");

    // The screen closes before its package opens: the booster stays held and the slot says so.
    Screen().last.completed();
    Get<BoosterInventoryService>().Take("booster_1", 1);  // as a later opening's grant does
    // With the held booster gone and the free one claimed, the ad booster is offered and the slot
    // moves back to the extra view.
    EXPECT_TRUE(Shown("extra_booster"));
    EXPECT_TRUE(Shown("extra_booster/action/ads"));
    EXPECT_FALSE(Shown("extra_booster/badge")) << "an ad booster has no badge";
}

TEST_F(UIBoosterStoreGroupViewTest, TwoTapsOnAPaidSlotInConsecutiveFramesBuyOnce) {
    // Enough for two purchases at 90, 180 in all, so a second one would not fail for lack of gems
    // and only the view's own handling can keep it to one.
    Hard().Earn(200.0);
    // Read after Earn, so the later checks do not depend on the starting balance.
    const double before = Hard().Amount();
    _view->SetupBeforeShow("store", false);

    ASSERT_TRUE(Tap("booster_gold"));
    // Puts the second tap in a later frame than the first, while the booster screen has not yet
    // completed.
    Frame();
    ASSERT_TRUE(Tap("booster_gold"));
    Frame();

    EXPECT_DOUBLE_EQ(Hard().Amount(), before - 90.0);
    EXPECT_EQ(Get<BoosterInventoryService>().GetAmount("booster_2"), 1);
    // The second tap must not ask for another screen either, although the slot already holds a
    // booster by then.
    ASSERT_EQ(Screen().shown.size(), 1u);
    EXPECT_EQ(Screen().shown[0].boosterId, "booster_2");
    EXPECT_TRUE(Screen().shown[0].takeFromInventory);

    // Completing the screen is what lets the slot be tapped again: the next tap brings the total
    // to two screens, with the balance still at before - 90.
    Screen().last.completed();
    EXPECT_EQ(TextOf("booster_gold/action/inventory/amount"), "1/1") << "closed unopened, it stays held";
    ASSERT_TRUE(Tap("booster_gold"));
    EXPECT_EQ(Screen().shown.size(), 2u);
    EXPECT_DOUBLE_EQ(Hard().Amount(), before - 90.0);
}

TEST_F(UIBoosterStoreGroupViewTest, TheOnboardingPriorityShowsTheOnboardingBoosterInTheBlueSlot) {
    // Held from the start, so the later change of slot can come only from the flag.
    Get<BoosterInventoryService>().Add("onboarding_booster_1", 1);
    _view->SetupBeforeShow("store", false);
    EXPECT_TRUE(Shown("extra_booster")) << "the free booster first while the tutorial is not on";

    // Set while the group is already set up, and with no second setup, so the view must follow the
    // service's event.
    Get<BoosterStoreSlotStateService>().SetOnboardingTutorialPriority(true);

    EXPECT_TRUE(Shown("booster_blue"));
    EXPECT_FALSE(Shown("extra_booster"));
    EXPECT_EQ(TextOf("booster_blue/action/inventory/amount"), "1/1");
    ASSERT_TRUE(Tap("booster_blue"));
    ASSERT_EQ(Screen().shown.size(), 1u);
    // The screen must get the id from the slot's state, not "booster_1", which the blue slot is
    // configured with.
    EXPECT_EQ(Screen().shown[0].boosterId, "onboarding_booster_1");
}

TEST_F(UIBoosterStoreGroupViewTest, TheInfoButtonShowsTheBoostersRowsAndItsGuarantee) {
    _view->SetupBeforeShow("store", false);

    ASSERT_TRUE(Tap("booster_gold/info"));
    Frame();

    ASSERT_EQ(OpenPopups().size(), 1u);
    platform::GameObject& popup = OpenPopups()[0]->GetGameObject();
    platform::GameObject& content = *popup.Find("panel/table/content");
    // Two rows and one divider make three children, so the rows are children 0 and 2. This is
    // fatal because both are fetched by index below.
    ASSERT_EQ(content.ChildCount(), 3) << "two rows with a divider between them";
    platform::GameObject& first = *content.GetChild(0);
    platform::GameObject& second = *content.GetChild(2);
    EXPECT_EQ(platform::FindPart<platform::Text>(first, "label")->DisplayedText(), "SOFT");
    EXPECT_EQ(platform::FindPart<platform::Text>(first, "count")->DisplayedText(), "x1 - x3");
    EXPECT_EQ(platform::FindPart<platform::Text>(first, "chance")->DisplayedText(), "25.0%");
    EXPECT_EQ(platform::FindPart<platform::Text>(second, "chance")->DisplayedText(), "75.0%");
    // Rows are counted without the divider: the first is row 0 and has no back image, while child
    // 2 is row 1 and has one.
    EXPECT_FALSE(platform::FindPart<platform::Image>(first, "back")->IsEnabled()) << "even rows are plain";
    EXPECT_TRUE(platform::FindPart<platform::Image>(second, "back")->IsEnabled());
    EXPECT_TRUE(popup.Find("panel/guaranteed")->ActiveSelf());
    EXPECT_EQ(platform::FindPart<platform::Text>(popup, "panel/guaranteed/count")->DisplayedText(), "0/5");

    ASSERT_TRUE(platform::FindPart<platform::Button>(popup, "panel/close")->Click());
    // The popup is not expected to vanish at once, so half a second of game time passes before the
    // check.
    Seconds(0.5);
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(UIBoosterStoreGroupViewTest, ABoosterWithoutAGuaranteeHasNoGuaranteedBlock) {
    _view->SetupBeforeShow("store", false);

    ASSERT_TRUE(Tap("extra_booster/info"));
    Frame();

    ASSERT_EQ(OpenPopups().size(), 1u);
    platform::GameObject& popup = OpenPopups()[0]->GetGameObject();
    // A single row has no divider, so there is one child. In general n rows give 2n - 1 children,
    // as with 3 for the two rows above.
    EXPECT_EQ(popup.Find("panel/table/content")->ChildCount(), 1);
    EXPECT_FALSE(popup.Find("panel/guaranteed")->ActiveSelf());
}

TEST_F(UIBoosterStoreGroupViewTest, AStoreItemWithoutAConfigItemIsRefused) {
    // The new balance drops "booster_gold" while the view still has a slot for it, so the refresh
    // must throw when it looks that item up instead of showing a slot without data.
    Get<Store::BoostersStoreGroupConfig>().SetBalance(
        {{"booster_blue", "booster_1", app::ECostType::HARD, 30}});

    EXPECT_THROW(_view->UpdateItemsState(), std::out_of_range);
}

}  // namespace
}  // namespace brevok::Boosters
