// The shipped Start card: which state shows, where each button's request goes, and how hidden
// states keep their data.
#include "core_upgrades/core/cards/UICoreUpgradeCardPresenter.h"

#include <gtest/gtest.h>

#include "CoreUpgradeCardFixture.h"
#include "core_upgrades/core/cards/UICoreUpgradeTutorialButton.h"
#include "menu/ui_kit/BaseUIButtonFeedback.h"
#include "platform/async/CancellationToken.h"
#include "support/LogCapture.h"

namespace core_upgrade_cards_testing {
namespace {

using app::ECostType;
using app::EUpgradeType;

class UICoreUpgradeCardPresenterTest : public CoreUpgradeCardFixture {};

// Guards the shipped templates themselves: a broken reference in one of them would show up as a
// warning or as a missing node.
TEST_F(UICoreUpgradeCardPresenterTest, TheShippedCardsBuildWithoutAWarningEachForItsType) {
    struct Case {
        const char* key;
        EUpgradeType type;
    };
    const Case cases[] = {{"ui/core_upgrades/card_start", EUpgradeType::Start},
                          {"ui/core_upgrades/card_spawn", EUpgradeType::Spawn},
                          {"ui/core_upgrades/card_limit", EUpgradeType::Limit}};
    for (const Case& c : cases) {
        // Started before the card is made, so it catches what is logged during the build, and
        // renewed for each template so that warnings are not carried over.
        testing_support::LogCapture log;
        auto& card = MakeCard(c.key);

        EXPECT_TRUE(log.Warnings().empty()) << c.key << testing::PrintToString(log.Warnings());
        EXPECT_EQ(card.UpgradeType(), c.type) << c.key;
        // One presenter for each of the states available, by_ad, max and locked. NONE has no
        // presenter of its own.
        EXPECT_EQ(card._cardPresenters.size(), 4u) << c.key;
        EXPECT_TRUE(card._cardAnimator) << c.key;
        EXPECT_NE(_cardObject->Find("available/buy"), nullptr) << c.key;
        EXPECT_NE(_cardObject->Find("by_ad/ad"), nullptr) << c.key;
    }
}

// A single card walks through the states, so each step also checks that the state shown before it
// has been hidden again.
TEST_F(UICoreUpgradeCardPresenterTest, OnlyTheCardsStateShowsAndItsWidgetsAreSet) {
    struct Case {
        CardState state;
        const char* visible;  // null: no state presenter stands for it
    };
    const Case cases[] = {{CardState::AVAILABLE, "available"},
                          {CardState::AVAILABLE_BY_AD, "by_ad"},
                          {CardState::MAX_LEVEL, "max"},
                          {CardState::LOCKED_BY_COST, "locked"},
                          {CardState::NONE, nullptr}};
    auto& card = MakeCard();
    for (const Case& c : cases) {
        card.SetData(View(Card(c.state, 1200, 3, 6.0f)));

        for (const char* state : {"available", "by_ad", "max", "locked"}) {
            // For NONE the visible name is null, so shown is false for all four nodes and the
            // whole set must be hidden.
            const bool shown = c.visible != nullptr && std::string_view(state) == c.visible;
            EXPECT_EQ(Alpha(state), shown ? 1.0f : 0.0f) << state << " in " << static_cast<int>(c.state);
            // Alpha alone is not enough: a transparent state that stayed interactable could still
            // take taps meant for the visible one.
            EXPECT_EQ(Node(state).GetComponent<platform::CanvasGroup>()->Interactable(), shown) << state;
        }
        // The card keeps the full data even in state NONE, where none of it is drawn.
        EXPECT_EQ(card.UpgradeData(), Card(c.state, 1200, 3, 6.0f));
    }
    card.SetData(View(Card(CardState::AVAILABLE, 1200, 3, 6.0f)));
    EXPECT_EQ(Shown("available/buy/price"), "1.2k");
    EXPECT_EQ(Shown("level"), "Upgrades: 3");
    EXPECT_EQ(Shown("value"), "+6");
    EXPECT_EQ(_cardObject->GetComponent<brevok::CoreUpgrades::UICoreUpgradeTutorialButton>()->Parameter(),
              "Start");
}

// A soft purchase requests the card's own price, 1200. An ad purchase takes both amount and kind
// from the ad button, so a skip token gives 1 SKIPIT and a free one 0 FREE. A failed ad or a tap
// on a locked card requests nothing.
TEST_F(UICoreUpgradeCardPresenterTest, EachButtonRequestsTheUpgradeWithItsCostKind) {
    struct Case {
        const char* name;
        CardState state;
        const char* button;
        ECostType adCostType;
        int adCost;
        bool adFails;
        std::vector<Request> expected;
    };
    const Case cases[] = {
        {"soft",
         CardState::AVAILABLE,
         "available/buy",
         ECostType::ADS,
         1,
         false,
         {{EUpgradeType::Start, 1200, ECostType::SOFT}}},
        {"watched ad",
         CardState::AVAILABLE_BY_AD,
         "by_ad/ad",
         ECostType::ADS,
         1,
         false,
         {{EUpgradeType::Start, 1, ECostType::ADS}}},
        {"skip token",
         CardState::AVAILABLE_BY_AD,
         "by_ad/ad",
         ECostType::SKIPIT,
         1,
         false,
         {{EUpgradeType::Start, 1, ECostType::SKIPIT}}},
        {"free",
         CardState::AVAILABLE_BY_AD,
         "by_ad/ad",
         ECostType::FREE,
         0,
         false,
         {{EUpgradeType::Start, 0, ECostType::FREE}}},
        {"failed ad", CardState::AVAILABLE_BY_AD, "by_ad/ad", ECostType::ADS, 1, true, {}},
        {"locked", CardState::LOCKED_BY_COST, "locked/buy", ECostType::ADS, 1, false, {}},
    };
    for (const Case& c : cases) {
        auto& card = MakeCard();
        // The ad button belongs to the card just made, so it has to be set up again for each case,
        // and before the click that reads it.
        AdButton().costType = c.adCostType;
        AdButton().cost = c.adCost;
        AdButton().fails = c.adFails;
        card.SetData(View(Card(c.state)));

        Click(c.button);

        EXPECT_EQ(requests, c.expected) << c.name;
        // The request list lives in the fixture and outlasts the card. Without clearing it, the
        // next case would also see this one's request.
        requests.clear();
        platform::DestroyImmediate(*_cardObject);
    }
}

// Both conditions must hold: the flag in the card's data and a popup that serves Soft. Each of the
// two failing rows turns off one of them, so neither can be ignored unnoticed.
TEST_F(UICoreUpgradeCardPresenterTest, ALockedTapOpensTheSoftMiniShopOnlyWhenTheBalanceAndAPopupAllowIt) {
    struct Case {
        bool miniShopInData;
        bool popupServesSoft;
        std::size_t opened;
    };
    const Case cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        _miniShop.opened.clear();
        _miniShop.serves = c.popupServesSoft;
        auto& card = MakeCard();
        CoreUpgradeData locked = Card(CardState::LOCKED_BY_COST);
        locked.IsMiniShopAvailable = c.miniShopInData;
        card.SetData(View(locked));

        Click("locked/buy");

        // Asserted because front() below must not be called on an empty list.
        ASSERT_EQ(_miniShop.opened.size(), c.opened) << c.miniShopInData << c.popupServesSoft;
        if (c.opened == 1) {
            EXPECT_EQ(_miniShop.opened.front(), "Soft");
        }
        // Opening the shop is all a locked tap may do. It must not request an upgrade as well.
        EXPECT_TRUE(requests.empty());
        platform::DestroyImmediate(*_cardObject);
    }
}

// The price goes 1000, 1100, 1200 while the available state is hidden for the middle step. Its
// text stays at 1k then, but on return it counts from 1.1k, the last data received, and not from
// the 1k it last drew.
TEST_F(UICoreUpgradeCardPresenterTest, AHiddenStateAnimatesFromTheDataOfThePreviousRefresh) {
    auto& card = MakeCard();
    card.SetData(View(Card(CardState::AVAILABLE, 1000)));
    card.UpdateDataAnimated(View(Card(CardState::LOCKED_BY_COST, 1100)), 1.0f, {}).Forget();
    // Slightly longer than the one-second animation, so the hiding has finished before the checks.
    Seconds(1.1);
    ASSERT_EQ(Alpha("available"), 0.0f);
    EXPECT_EQ(Shown("available/buy/price"), "1k");  // hidden: not redrawn

    card.UpdateDataAnimated(View(Card(CardState::AVAILABLE, 1200)), 1.0f, {}).Forget();

    // No frame has run since the call, so the state must appear, with its starting price,
    // immediately and not on the next update.
    EXPECT_EQ(Alpha("available"), 1.0f);
    EXPECT_EQ(Shown("available/buy/price"), "1.1k");
    Seconds(1.1);
    EXPECT_EQ(Shown("available/buy/price"), "1.2k");
}

// Level 2 stays level 2, so only the state switches. An unlocked button and a scale of 1 after one
// frame show that the animator did not start a bounce.
TEST_F(UICoreUpgradeCardPresenterTest, AStateChangeWithoutALevelChangeSwitchesStatesWithoutABounce) {
    auto& card = MakeCard();
    card.SetData(View(Card(CardState::LOCKED_BY_COST, 1200, 2)));
    auto* buy = Node("available/buy").GetComponent<brevok::Menu::BaseUIButtonFeedback>();

    card.UpdateDataAnimated(View(Card(CardState::AVAILABLE, 1200, 2)), 0.3f, {}).Forget();
    Frame();

    EXPECT_EQ(Alpha("available"), 1.0f);
    EXPECT_EQ(Alpha("locked"), 0.0f);
    EXPECT_FALSE(buy->IsScaleAnimationsLocked());
    EXPECT_EQ(_cardObject->GetTransform().LocalScale(), glm::vec2(1.0f, 1.0f));
}

}  // namespace
}  // namespace core_upgrade_cards_testing
