// The game's tutorial button: matching rules, buttons that appear mid-step, ignoring the
// parameter (the blocker still wants it exact), and what disabling does.
#include <gtest/gtest.h>

#include "menu/tutorials/view/TutorialViewFixture.h"

namespace menu_tests {
namespace {

using Mode = TutorialConfig::ESoftStepMode;
using Dravik::Tutorials::UIAppTutorialButton;

class UIAppTutorialButtonTest : public TutorialViewFixture {};

TEST_F(UIAppTutorialButtonTest, AButtonEnabledMidStepHighlightsAtOnce) {
    // The step is already running when its button is created, as with a popup that opens during a
    // tutorial.
    Install({TutorialConfig("t", {Step({{"popup_claim", "", std::vector{ETutorialAnimationId::FINGER}}})})});
    ASSERT_TRUE(_tutorials->TryStart("t"));
    Frame();
    EXPECT_EQ(Highlight().ActiveAnimator("popup_claim"), nullptr);

    auto& late = AddButton("claim", {540.0f, 900.0f}, {200.0f, 100.0f}, "popup_claim");

    // No frame runs between AddButton and these checks, so the highlight has to come from enabling
    // the button, not from a later update.
    EXPECT_TRUE(late.IsHighlighted());
    EXPECT_EQ(Highlight().ActiveHoleCount("popup_claim"), 1);
    EXPECT_NE(Highlight().ActiveAnimator("popup_claim"), nullptr);
}

TEST_F(UIAppTutorialButtonTest, IgnoringTheParameterHighlightsButTheBlockerWantsItExact) {
    Install({TutorialConfig("t", {Step({{"bonus_card", "extra_base", std::nullopt}})})});
    auto& card = AddButton("card", {540.0f, 900.0f}, {200.0f, 200.0f}, "bonus_card");
    // The step wants "extra_base" and the card holds "produce_speed". Ignoring the parameter is
    // enough for the highlight, but the tap is still held back, so the click count stays 0.
    card.SetIgnoreParameter(true);
    card.SetParameter(std::string_view("produce_speed"));
    ASSERT_TRUE(_tutorials->TryStart("t"));
    Frame();

    EXPECT_TRUE(card.IsHighlighted());
    Tap({540.0f, 900.0f});
    EXPECT_EQ(_clicks["card"], 0);

    // The blocker goes by the parameter the card has at the time of the tap: the same spot lets
    // the click through once the value matches, with no restart of the step.
    card.SetParameter(std::string_view("extra_base"));
    Tap({540.0f, 900.0f});
    EXPECT_EQ(_clicks["card"], 1);
}

TEST_F(UIAppTutorialButtonTest, MatchingRespectsCaseAndParameterUnlessTold) {
    struct Case {
        const char* name;
        const char* buttonId;
        const char* buttonParameter;
        bool ignoreCaseForId;
        bool ignoreCaseForParameter;
        bool highlighted;
    };
    // The step asks for id "Quest_Item" with parameter "Daily_1".
    const Case cases[] = {
        {"exact", "Quest_Item", "Daily_1", false, false, true},
        {"id case differs", "quest_item", "Daily_1", false, false, false},
        {"id case ignored", "quest_item", "Daily_1", true, false, true},
        {"parameter case differs", "Quest_Item", "daily_1", false, false, false},
        {"parameter case ignored", "Quest_Item", "daily_1", false, true, true},
        {"no parameter", "Quest_Item", "", false, false, false},
    };
    Install({TutorialConfig("t", {Step({{"Quest_Item", "Daily_1", std::nullopt}})})});
    std::vector<TestTutorialButton*> buttons;
    // Centres run from 100 to 850 in steps of 150 with a width of 80, so the six buttons do not
    // overlap.
    float x = 100.0f;
    for (const Case& c : cases) {
        auto& button = AddButton(c.name, {x, 600.0f}, {80.0f, 80.0f}, c.buttonId);
        // An empty string in the table stands for no parameter at all and is passed as nullopt.
        button.SetParameter(*c.buttonParameter != '\0' ? TestTutorialButton::ParameterView(c.buttonParameter)
                                                       : std::nullopt);
        // Set before the tutorial starts, since the checks follow directly on the start with no
        // frame between; one step then judges all six buttons.
        button.SetIgnoreCase(c.ignoreCaseForId, c.ignoreCaseForParameter);
        buttons.push_back(&button);
        x += 150.0f;
    }

    ASSERT_TRUE(_tutorials->TryStart("t"));

    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->IsHighlighted(), cases[i].highlighted) << cases[i].name;
    }
}

TEST_F(UIAppTutorialButtonTest, DisablingAHighlightedButtonRemovesItsHighlightAndParameter) {
    Install({TutorialConfig(
        "t", {Step({{"inventory_item", "leader_knight", std::vector{ETutorialAnimationId::FRAME}}})})});
    auto& item = AddButton("item", {540.0f, 900.0f}, {200.0f, 100.0f}, "inventory_item");
    item.SetParameter(std::string_view("leader_knight"));
    ASSERT_TRUE(_tutorials->TryStart("t"));
    ASSERT_TRUE(item.IsHighlighted());

    // The step goes on running; only its button is switched off. The parameter is dropped along
    // with the highlight, so an item that is enabled again has to be given its parameter anew
    // before it can match this step.
    item.GetGameObject().SetActive(false);

    EXPECT_FALSE(item.IsHighlighted());
    EXPECT_FALSE(item.Parameter().has_value());
    EXPECT_EQ(Highlight().ActiveHoleCount("inventory_item"), 0);
    EXPECT_EQ(Highlight().ActiveAnimator("inventory_item"), nullptr);
}

TEST_F(UIAppTutorialButtonTest, EveryHighlightGoesWhenTheTutorialEnds) {
    // The step's empty parameter matches a button on which none was ever set.
    Install({TutorialConfig("t", {Step({{"play", "", std::nullopt}})})});
    auto& play = AddButton("play", {540.0f, 400.0f}, {300.0f, 120.0f}, "play");
    ASSERT_TRUE(_tutorials->TryStart("t"));
    ASSERT_TRUE(play.IsHighlighted());

    // The button stays active here, so its highlight can only go because the tutorial ended.
    _tutorials->StopTutorial(true);

    EXPECT_FALSE(play.IsHighlighted());
    EXPECT_EQ(Highlight().ActiveHoleCount("play"), 0);
}

}  // namespace
}  // namespace menu_tests
