// The click blocker in front of the tutorial view: which taps reach the element under it in each
// step mode, when a tap ends the tutorial, drags, and one action per forwarded tap.
#include <gtest/gtest.h>

#include "menu/tutorials/view/TutorialViewFixture.h"
#include "menu/tutorials/view/UITutorialClickBlocker.h"
#include "platform/ui/UiElementFinder.h"

namespace menu_tests {
namespace {

using Mode = TutorialConfig::ESoftStepMode;
using Dravik::Tutorials::UITutorialClickBlocker;

// The three points are chosen from the buttons' sizes in Start: "play" is 300x120 around (540,
// 400), so it covers x 390 to 690 and y 340 to 460; "store" is 160x120 around (200, 100).
// BackgroundAt lies outside both, so a tap there meets no button.
constexpr glm::vec2 PlayAt{540.0f, 400.0f};
constexpr glm::vec2 StoreAt{200.0f, 100.0f};
constexpr glm::vec2 BackgroundAt{540.0f, 1500.0f};

class UITutorialClickBlockerTest : public TutorialViewFixture {
protected:
    // The only step targets "play", which leaves "store" as the button outside the tutorial. Its
    // element id is "bottom_tab_store", but _clicks counts under the object name "store". An
    // ASSERT_TRUE that fails here leaves only this helper; the test body still goes on.
    void Start(Mode mode) {
        Install(
            {TutorialConfig("t", {Step({{"play", "", std::vector{ETutorialAnimationId::FINGER}}}, mode)})});
        AddButton("play", PlayAt, {300.0f, 120.0f}, "play");
        AddButton("store", StoreAt, {160.0f, 120.0f}, "bottom_tab_store");
        ASSERT_TRUE(_tutorials->TryStart("t"));
        Frame();
    }
};

TEST_F(UITutorialClickBlockerTest, CanInteractFollowsTheStepMode) {
    struct Case {
        Mode mode;
        bool current;
        bool expected;
    };
    // The flag says whether the element is the step's own. NONE lets only that element through,
    // the next two modes let others through as well, and a value outside the enum (7) refuses even
    // the step's own element.
    const Case cases[] = {
        {Mode::NONE, true, true},
        {Mode::NONE, false, false},
        {Mode::ONLY_TUTORIAL_BUTTON, false, true},
        {Mode::ANY_BUTTON, false, true},
        {static_cast<Mode>(7), true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UITutorialClickBlocker::CanInteract(c.mode, c.current), c.expected)
            << static_cast<int>(c.mode) << " " << c.current;
    }
}

TEST_F(UITutorialClickBlockerTest, ModeNoneSwallowsOtherTapsAndForwardsTheStepsElementOnce) {
    Start(Mode::NONE);

    Tap(StoreAt);
    Tap(BackgroundAt);
    // The step's own button is tapped only after this check, so a swallowed tap is seen to leave
    // both the button and the tutorial alone.
    EXPECT_EQ(_clicks["store"], 0);
    EXPECT_TRUE(_tutorials->IsTutorialActive());

    Tap(PlayAt);
    EXPECT_EQ(_clicks["play"], 1);
    EXPECT_TRUE(_tutorials->IsTutorialActive());
}

TEST_F(UITutorialClickBlockerTest, OnlyTutorialButtonRunsAnotherButtonAndCancelsButNotOnBackground) {
    Start(Mode::ONLY_TUTORIAL_BUTTON);

    Tap(BackgroundAt);
    EXPECT_TRUE(_tutorials->IsTutorialActive());

    Tap(StoreAt);
    EXPECT_EQ(_clicks["store"], 1);
    EXPECT_FALSE(_tutorials->IsTutorialActive());
    // The tap cancels the tutorial without completing it: it is inactive, yet "t" is not recorded
    // as finished.
    EXPECT_FALSE(_tutorials->IsTutorialFinished("t"));
    EXPECT_FALSE(ViewShown());
}

TEST_F(UITutorialClickBlockerTest, OnlyTutorialButtonLetsTheStepsElementWorkAndGoOn) {
    Start(Mode::ONLY_TUTORIAL_BUTTON);

    Tap(PlayAt);

    EXPECT_EQ(_clicks["play"], 1);
    EXPECT_TRUE(_tutorials->IsTutorialActive());
}

TEST_F(UITutorialClickBlockerTest, AnyButtonRunsAnotherButtonAndTheTutorialGoesOn) {
    Start(Mode::ANY_BUTTON);

    Tap(StoreAt);

    EXPECT_EQ(_clicks["store"], 1);
    EXPECT_TRUE(_tutorials->IsTutorialActive());
}

TEST_F(UITutorialClickBlockerTest, ADragEndingOverAButtonClicksNothing) {
    Start(Mode::ANY_BUTTON);

    // Each drag starts off both buttons: on the background, at (540, 600) below or above "play",
    // whose edge is at y 460, and at (200, 400), beyond the edge of "store" at y 160. ANY_BUTTON
    // would run a tap on either, so zero clicks means a release alone is not a click.
    Drag(BackgroundAt, PlayAt);
    Drag(PlayAt + glm::vec2(0.0f, 200.0f), PlayAt);
    Drag(StoreAt + glm::vec2(0.0f, 300.0f), StoreAt);

    EXPECT_EQ(_clicks["play"], 0);
    EXPECT_EQ(_clicks["store"], 0);
    EXPECT_TRUE(_tutorials->IsTutorialActive());
}

TEST_F(UITutorialClickBlockerTest, TheForwardedPressAndReleaseReachTheElementWhereverTheFingerIsLifted) {
    Start(Mode::NONE);
    auto* play = _canvas.GetGameObject().Find("play")->GetComponent<platform::Button>();

    // Press and release go into separate frames, so the pressed state in between can be observed
    // on the button under the view.
    _input.Push({platform::InputEventKind::Down, 0, PlayAt});
    Frame();
    EXPECT_TRUE(play->IsPressed());
    _input.Push({platform::InputEventKind::Up, 0, PlayAt});
    Frame();

    EXPECT_FALSE(play->IsPressed());
    EXPECT_EQ(_clicks["play"], 1);
}

TEST_F(UITutorialClickBlockerTest, NothingUnderTheViewReactsOnceTheTutorialIsOver) {
    Start(Mode::NONE);
    _tutorials->StopTutorial(false);
    Frame();

    Tap(StoreAt);

    // The view is gone, so the tap reaches the button directly.
    EXPECT_EQ(_clicks["store"], 1);
    EXPECT_FALSE(ViewShown());
}

TEST_F(UITutorialClickBlockerTest, AScriptedTapFindsTheElementsTheBlockerLetsThroughReady) {
    using Status = platform::InputTargetLookup::Status;
    Start(Mode::NONE);
    const platform::UiElementFinder finder(_ui);

    EXPECT_EQ(finder.Find("Canvas/play").status, Status::Ready);
    EXPECT_EQ(finder.Find("Canvas/store").status, Status::Covered);

    // The second start is checked without a Frame() in between: the element must be found ready as
    // soon as TryStart returns.
    _tutorials->StopTutorial(false);
    ASSERT_TRUE(_tutorials->TryStart("t"));
    EXPECT_EQ(finder.Find("Canvas/play").status, Status::Ready);
}

}  // namespace
}  // namespace menu_tests
