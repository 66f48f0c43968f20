// The slot's action button over the shipped template: the look of each state, a purchase as one
// commit of gems and booster that then asks to open it as a held one, too few gems, the free and
// the ad claims, the countdown with its tooltip, and refreshes only while visible.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"
#include "skins/boosters/store/BoosterSlotsFixture.h"
#include "skins/boosters/store/UIBoosterSlotActionButton.h"

namespace brevok::Boosters {
namespace {

using booster_slots_testing::StandInRewardButton;

// Creates the button but leaves Setup and Show to the tests, so each can first arrange the gems,
// the held boosters and the day's claims.
class UIBoosterSlotActionButtonTest : public booster_slots_testing::BoosterSlotsFixture {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can use _button without
    // checking it. The subscription only records ids: nothing opens a booster, and a held one
    // stays until a test takes it.
    void SetUp() override {
        _root = &Make("ui/store/booster_slot_action_button");
        _button = _root->GetComponent<UIBoosterSlotActionButton>();
        ASSERT_NE(_button, nullptr);
        _button->OpenStoredRequested.Subscribe([this](const std::string& id) { _opened.push_back(id); });
    }

    // Goes through all five state parts, so comparing the result with a single name also proves
    // that the other four are off. ActiveSelf reads a part's own flag, whatever its parents are.
    [[nodiscard]] std::vector<std::string> ShownStates() const {
        std::vector<std::string> shown;
        for (const char* state : {"free", "price", "ads", "inventory", "unavailable"}) {
            if (_root->Find(state)->ActiveSelf()) {
                shown.emplace_back(state);
            }
        }
        return shown;
    }
    [[nodiscard]] std::string TextOf(const char* path) const {
        return platform::FindPart<platform::Text>(*_root, path)->DisplayedText();
    }
    StandInRewardButton& RewardButton() { return *_root->Find("ads")->GetComponent<StandInRewardButton>(); }

    platform::GameObject* _root = nullptr;
    UIBoosterSlotActionButton* _button = nullptr;
    std::vector<std::string> _opened;
};

TEST_F(UIBoosterSlotActionButtonTest, APaidSlotShowsItsGemPriceThenTheHeldBoosters) {
    _button->Setup("booster_2", "store", false);
    _button->Show();
    EXPECT_EQ(ShownStates(), std::vector<std::string>{"price"});
    EXPECT_EQ(TextOf("price/amount"), "50");

    // Added while the button is visible and with no new Show, so the next checks prove that it
    // follows the inventory by itself.
    Inventory().Add("booster_2", 2);

    EXPECT_EQ(ShownStates(), std::vector<std::string>{"inventory"});
    // The text is one booster to open out of those held: two held give "1/2", one gives "1/1".
    EXPECT_EQ(TextOf("inventory/amount"), "1/2");
    _button->ExecuteCurrentAction();
    EXPECT_EQ(_opened, std::vector<std::string>{"booster_2"});
    EXPECT_EQ(Inventory().GetAmount("booster_2"), 2) << "the opening takes it, not the button";
}

TEST_F(UIBoosterSlotActionButtonTest, ABuyCommitsTheGemsAndTheBoosterTogetherThenOpensItAsHeld) {
    // The rig starts with 10 gems, so this makes 100 and the price of 50 leaves 50.
    Hard().Earn(90.0);
    std::vector<std::pair<double, int>> commits;
    // Takes a snapshot of gems and boosters at each save. A single {50.0, 1} shows that both
    // changes were already made when the one save ran; saving them apart would add a second entry.
    // The hook is set after Earn, so it sees only what follows.
    _store.onSave = [&] { commits.emplace_back(Hard().Amount(), Inventory().GetAmount("booster_2")); };
    _button->Setup("booster_2", "store", false);
    _button->Show();

    _button->ExecuteCurrentAction();

    EXPECT_EQ(commits, (std::vector<std::pair<double, int>>{{50.0, 1}}));
    EXPECT_EQ(_opened, std::vector<std::string>{"booster_2"});
    const auto buys = _rig.analytics.wrapper.Named("shop_buy");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].parameters.at("item_id"), "booster_gold");
    EXPECT_EQ(buys[0].parameters.at("category"), "Boosters");
    // The booster is configured in SOFT, and the event must name the currency really charged.
    EXPECT_EQ(buys[0].parameters.at("purch_type"), "hard");
    const auto receives = _rig.analytics.wrapper.Named("item_receive");
    ASSERT_EQ(receives.size(), 1u);
    EXPECT_EQ(receives[0].parameters.at("id"), "booster_2");
    EXPECT_EQ(receives[0].parameters.at("cost"), "50") << "the price paid, though the slot turned INVENTORY";
    EXPECT_EQ(ShownStates(), std::vector<std::string>{"inventory"}) << "the bought booster waits held";

    _button->ExecuteCurrentAction();
    EXPECT_DOUBLE_EQ(Hard().Amount(), 50.0) << "a second tap opens the held booster, it buys nothing";
    EXPECT_EQ(_opened, (std::vector<std::string>{"booster_2", "booster_2"}));
}

TEST_F(UIBoosterSlotActionButtonTest, TooFewGemsSpendNothingSendNothingAndAskForGems) {
    // Runs both ministore choices on the same button, so the second Setup must replace the flag of
    // the first.
    for (const bool preferMinistore : {false, true}) {
        _button->Setup("booster_2", "store", preferMinistore);
        _button->Show();
        // Both baselines are read after Show, so the comparison covers the press alone.
        const std::size_t events = _rig.analytics.wrapper.sent.size();
        const int saves = _store.saves;

        _button->ExecuteCurrentAction();

        // The 10 starting gems are below the price of 50 and must be untouched.
        EXPECT_DOUBLE_EQ(Hard().Amount(), 10.0);
        EXPECT_EQ(Inventory().GetAmount("booster_2"), 0);
        EXPECT_EQ(_store.saves, saves);
        EXPECT_EQ(_rig.analytics.wrapper.sent.size(), events);
        EXPECT_TRUE(_opened.empty());
    }
    // Checked after the loop: exactly one request for each press, and only the second asks for the
    // ministore.
    EXPECT_EQ(_route.opened, (std::vector<std::string>{"Hard", "Hard mini"}));
}

TEST_F(UIBoosterSlotActionButtonTest, TheFreeClaimAndTheAdClaimLeaveTheBoosterHeldAndAskToOpenIt) {
    _button->Setup("booster_1", "store", false);
    _button->Show();
    EXPECT_EQ(ShownStates(), std::vector<std::string>{"free"});
    // The reward button already has its data while the free state is shown. The item id is the
    // extra-items group, not the booster.
    EXPECT_EQ(RewardButton().GetWidgetData().Placement(), "store");
    EXPECT_EQ(RewardButton().GetWidgetData().ItemType(), "extra_items");
    EXPECT_EQ(RewardButton().GetWidgetData().ItemId(), "skins_booster");

    _button->ExecuteCurrentAction();
    EXPECT_EQ(_opened, std::vector<std::string>{"booster_1"});
    EXPECT_EQ(Inventory().GetAmount("booster_1"), 1);
    Inventory().Take("booster_1", 1);  // as its opening does
    // The free item is gone and nothing is held, so the ad booster is next. Without the Take
    // above, the held booster would come first and the slot would show "inventory".
    EXPECT_EQ(ShownStates(), std::vector<std::string>{"ads"});
    // A lower bound, since the number of refreshes is not part of the contract.
    EXPECT_GE(RewardButton().updates, 1);

    RewardButton().fails = true;
    _button->ExecuteCurrentAction();
    EXPECT_FALSE(RewardButton().IsClickBlocked()) << "a failed ad lets the player try again";
    // Still the one request from the free claim: a failed ad must not ask to open anything.
    EXPECT_EQ(_opened.size(), 1u);

    RewardButton().fails = false;
    _button->ExecuteCurrentAction();
    // The failed press counts too, so a value of 2 shows that the retry reached the reward button.
    EXPECT_EQ(RewardButton().presses, 2);
    EXPECT_EQ(_opened, (std::vector<std::string>{"booster_1", "booster_1"}));
    EXPECT_EQ(Inventory().GetAmount("booster_1"), 1);
    EXPECT_FALSE(ExtraItems().IsAvailable("skins_booster"));
    const auto receives = _rig.analytics.wrapper.Named("item_receive");
    ASSERT_FALSE(receives.empty());
    // The free claim sent an event as well, so the newest one is read.
    EXPECT_EQ(receives.back().parameters.at("cost_type"), "ads");
}

TEST_F(UIBoosterSlotActionButtonTest, AfterTheLastClaimItCountsDownToMidnightAndATapShowsTheTooltip) {
    ClaimAllExtraBoosters();
    // Claiming both items left two boosters held, and held ones come before the countdown, so they
    // are taken out first.
    Inventory().Take("booster_1", 2);
    _button->Setup("booster_1", "store", false);
    // The timer runs to midnight: from 10:00 there are 24 - 10 = 14 hours left, shown as "14h 0m".
    _button->Show();

    EXPECT_EQ(ShownStates(), std::vector<std::string>{"unavailable"});
    // 10:00 on the rig's clock.
    EXPECT_EQ(TextOf("unavailable/timer"), "14h 0m");
    _button->ExecuteCurrentAction();
    // The tap asks for a tooltip and, as the next check shows, for no opening.
    EXPECT_EQ(_tooltipView.shown, std::vector<std::string>{"Store/Boosters/ComeBackLater"});
    EXPECT_TRUE(_opened.empty());
}

TEST_F(UIBoosterSlotActionButtonTest, AHiddenButtonStopsFollowingUntilShownAgain) {
    _button->Setup("booster_2", "store", false);
    _button->Show();
    _button->Hide();
    EXPECT_FALSE(_button->IsVisible());

    Inventory().Add("booster_2", 1);
    // The old look is expected here: a hidden button must not react to the inventory.
    EXPECT_EQ(ShownStates(), std::vector<std::string>{"price"});

    // Show has to redraw from the current state, or the booster added while hidden would be
    // missed.
    _button->Show();
    EXPECT_EQ(ShownStates(), std::vector<std::string>{"inventory"});
    EXPECT_EQ(TextOf("inventory/amount"), "1/1");
}

}  // namespace
}  // namespace brevok::Boosters
