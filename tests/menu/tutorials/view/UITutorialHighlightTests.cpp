// The tutorial view's highlights: holes, frame and finger per element, replacement of a duplicate
// id, the finger's mirroring, following a moving target, and the back fade's timing.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/tutorials/view/TutorialViewFixture.h"
#include "menu/tutorials/view/UIBaseTutorialWidget.h"
#include "menu/tutorials/view/UITutorialElementAnimator.h"
#include "menu/tutorials/view/UITutorialFingerWidget.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/Transform.h"
#include "support/LogCapture.h"

namespace menu_tests {
namespace {

using Dravik::Tutorials::ETutorialFingerPosition;
using Dravik::Tutorials::UITutorialElementAnimator;
using Dravik::Tutorials::UITutorialFingerWidget;

// Installing and starting are separate calls, so a test can add its buttons and set their finger
// side or hole targets before the step begins to highlight them.
class UITutorialHighlightTest : public TutorialViewFixture {
protected:
    // The library with one tutorial "t" of one step; buttons are added after it, as a menu's are.
    void InstallOneStep(std::vector<Element> elements, TutorialConfig::FadeConfig fade = {}) {
        // Step() supplies the rest of the step; only the fade is replaced, and a test that passes
        // none gets a default FadeConfig.
        TutorialConfig::TutorialStep step = Step(std::move(elements));
        step._fadeConfig = fade;
        Install({TutorialConfig("t", {step})});
    }
    void StartTutorial() {
        ASSERT_TRUE(_tutorials->TryStart("t"));
        Frame();
    }

    // The list is a snapshot of borrowed transforms. Call it again after frames or a step change,
    // since the set of active holes may differ by then.
    [[nodiscard]] std::vector<platform::RectTransform*> Holes() {
        std::vector<platform::RectTransform*> holes;
        Highlight().GetActiveHoles(holes);
        return holes;
    }
};

TEST_F(UITutorialHighlightTest, AnimationIdsChooseTheWidgetsAndTheShapeChoosesTheHoles) {
    struct Case {
        const char* id;
        ETutorialHoleShapeId shape;
        // No list and an empty list are different cases: nullopt gives the element no animator at
        // all, while an empty vector gives it an animator with neither frame nor finger.
        std::optional<std::vector<ETutorialAnimationId>> animations;
        int holes;
        bool animator;
        bool frame;
        bool finger;
    };
    const std::vector<Case> cases = {
        {"finger_only", ETutorialHoleShapeId::NONE, std::vector{ETutorialAnimationId::FINGER}, 0, true, false,
         true},
        {"frame_and_finger", ETutorialHoleShapeId::RECTANGLE,
         std::vector{ETutorialAnimationId::FRAME, ETutorialAnimationId::FINGER}, 1, true, true, true},
        {"no_animations", ETutorialHoleShapeId::CIRCLE, std::nullopt, 1, false, false, false},
        {"empty_animations", ETutorialHoleShapeId::RECTANGLE, std::vector<ETutorialAnimationId>{}, 1, true,
         false, false},
    };
    std::vector<Element> elements;
    // All four cases share one step, so they are highlighted together, and each result must be
    // looked up by its own id.
    for (const Case& c : cases) {
        elements.push_back({c.id, "", c.animations});
    }
    InstallOneStep(elements);
    // Centres run 150, 410, 670, 930. With buttons 200 wide, a step of 260 leaves a gap of 60, so
    // no two elements overlap.
    float x = 150.0f;
    for (const Case& c : cases) {
        AddButton(c.id, {x, 900.0f}, {200.0f, 100.0f}, c.id, c.shape);
        x += 260.0f;
    }

    StartTutorial();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Highlight().ActiveHoleCount(c.id), c.holes);
        UITutorialElementAnimator* animator = Highlight().ActiveAnimator(c.id);
        // This must be fatal: a mismatch would make the widget checks below meaningless. When both
        // sides agree that there is no animator, those checks are skipped.
        ASSERT_EQ(animator != nullptr, c.animator);
        if (animator != nullptr) {
            EXPECT_EQ(animator->ActiveWidget(ETutorialAnimationId::FRAME) != nullptr, c.frame);
            EXPECT_EQ(animator->ActiveWidget(ETutorialAnimationId::FINGER) != nullptr, c.finger);
        }
    }
}

TEST_F(UITutorialHighlightTest, HolesAndAnimatorSitOnTheElementAndGoWhenTheStepEnds) {
    InstallOneStep({{"play", "", std::vector{ETutorialAnimationId::FRAME}}});
    AddButton("play", {540.0f, 400.0f}, {300.0f, 120.0f}, "play");
    StartTutorial();

    const auto holes = Holes();
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0]->WorldRect().Center(), glm::vec2(540.0f, 400.0f));
    // The hole takes the size of the element as well as its place: 300x120, the same as the
    // button.
    EXPECT_EQ(holes[0]->WorldRect().size, glm::vec2(300.0f, 120.0f));
    ASSERT_NE(Highlight().ActiveAnimator("play"), nullptr);
    EXPECT_EQ(Highlight().ActiveAnimator("play")->Rect()->WorldRect().Center(), glm::vec2(540.0f, 400.0f));
    EXPECT_TRUE(ViewShown());

    // The tutorial has a single step, so moving on from it leaves nothing to highlight, and after
    // one frame the hole, the animator and the view itself must all be gone.
    _steps->ProceedNextStep(_steps->GetCurrentStep());
    Frame();

    EXPECT_TRUE(Holes().empty());
    EXPECT_EQ(Highlight().ActiveAnimator("play"), nullptr);
    EXPECT_FALSE(ViewShown());
}

// The step names the id once, but two buttons carry it, so both are highlighted under one key. The
// later one, "second", must win: the first one's hole and animator are taken away, not left beside
// the new ones.
TEST_F(UITutorialHighlightTest, OneIdHighlightedTwiceWarnsOnceForEachPartAndKeepsTheSecond) {
    InstallOneStep({{"shared", "", std::vector{ETutorialAnimationId::FINGER}}});
    AddButton("first", {200.0f, 500.0f}, {100.0f, 100.0f}, "shared");
    AddButton("second", {800.0f, 1500.0f}, {100.0f, 100.0f}, "shared");
    // Capture has to begin before the start, because the duplicate warnings are logged while the
    // step is being highlighted.
    testing_support::LogCapture log;

    StartTutorial();

    const auto lines = log.Lines();
    // Counts the lines that contain the text. The ShowHole and ShowAnimation prefixes differ, so
    // each message is counted apart and each must appear exactly once.
    const auto count = [&lines](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&text](const auto& line) { return line.text.find(text) != std::string::npos; });
    };
    EXPECT_EQ(
        count("UITutorialHighlightElement->ShowHole: Duplicate id = shared. The oldest will be disabled"), 1);
    EXPECT_EQ(
        count(
            "UITutorialHighlightElement->ShowAnimation: Duplicate id = shared. The oldest will be disabled"),
        1);
    const auto holes = Holes();
    // A count of 1 shows the replaced hole is no longer active; the centre (800, 1500) then shows
    // that the survivor belongs to "second" and not to the button at (200, 500).
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0]->WorldRect().Center(), glm::vec2(800.0f, 1500.0f));
    ASSERT_NE(Highlight().ActiveAnimator("shared"), nullptr);
    EXPECT_EQ(Highlight().ActiveAnimator("shared")->Rect()->WorldRect().Center(), glm::vec2(800.0f, 1500.0f));
}

TEST_F(UITutorialHighlightTest, FingerArtIsMirroredBySideWithUpLeftAsDrawn) {
    struct Case {
        ETutorialFingerPosition position;
        glm::vec2 scale;
    };
    // A right side negates x and a down side negates y, so DOWN_RIGHT gives (-1, -1). NONE shares
    // the unmirrored scale of UP_LEFT.
    const Case cases[] = {
        {ETutorialFingerPosition::NONE, {1.0f, 1.0f}},
        {ETutorialFingerPosition::UP_LEFT, {1.0f, 1.0f}},
        {ETutorialFingerPosition::UP_RIGHT, {-1.0f, 1.0f}},
        {ETutorialFingerPosition::DOWN_RIGHT, {-1.0f, -1.0f}},
        {ETutorialFingerPosition::DOWN_LEFT, {1.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UITutorialFingerWidget::MirrorScale(c.position), c.scale) << static_cast<int>(c.position);
    }

    // On a real highlight: DOWN_LEFT flips the finger vertically only.
    InstallOneStep({{"play", "", std::vector{ETutorialAnimationId::FINGER}}});
    auto& button = AddButton("play", {540.0f, 400.0f}, {300.0f, 120.0f}, "play");
    // The side is set before the tutorial starts, so it is in place when the finger is first
    // shown.
    button._fingerPosition = ETutorialFingerPosition::DOWN_LEFT;
    StartTutorial();
    auto* finger = Highlight().ActiveAnimator("play")->ActiveWidget(ETutorialAnimationId::FINGER);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->GetTransform().LocalScale(), glm::vec2(1.0f, -1.0f));
    // The flip is done with a negative scale, which must not shift the finger: its centre stays on
    // the button's centre.
    EXPECT_EQ(platform::RectTransform::Of(finger->GetGameObject()).WorldRect().Center(),
              glm::vec2(540.0f, 400.0f));
}

// Position is read from the target again as frames pass, but size is taken only when the highlight
// is placed. The button moves from (300, 800) to (360, 700) and grows from 200x100 to 400x300; the
// hole moves with it and stays 200x100.
TEST_F(UITutorialHighlightTest, AMovingTargetIsFollowedEveryFrameAndAResizedOneIsNot) {
    InstallOneStep({{"item", "", std::vector{ETutorialAnimationId::FRAME}}});
    auto& button = AddButton("item", {300.0f, 800.0f}, {200.0f, 100.0f}, "item");
    StartTutorial();
    auto& rect = platform::RectTransform::Of(button.GetGameObject());

    rect.SetAnchoredPosition({360.0f, 700.0f});
    rect.SetSizeDelta({400.0f, 300.0f});
    Frame();

    const auto holes = Holes();
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0]->WorldRect().Center(), glm::vec2(360.0f, 700.0f));
    EXPECT_EQ(holes[0]->WorldRect().size, glm::vec2(200.0f, 100.0f));
    // The animator follows the target in the same way as the hole, so frame and hole stay
    // together.
    EXPECT_EQ(Highlight().ActiveAnimator("item")->Rect()->WorldRect().Center(), glm::vec2(360.0f, 700.0f));
}

TEST_F(UITutorialHighlightTest, AHoleWhoseTargetIsGoneStaysWhereItWas) {
    InstallOneStep({{"item", "", std::nullopt}});
    auto& button = AddButton("item", {300.0f, 800.0f}, {200.0f, 100.0f}, "item");
    platform::GameObject& icon = _scene.CreateObject("icon", &button.GetGameObject());
    auto& iconRect = platform::RectTransform::Of(icon);
    iconRect.SetSizeDelta({50.0f, 50.0f});
    // The hole is tied to this child icon by a platform::Ref and not to the button, which lets the
    // test destroy the hole's target while the highlighted element lives on.
    button._holeRectTransforms = {platform::Ref<platform::RectTransform>(iconRect)};
    _ui.UpdateLayout();
    StartTutorial();
    // Copied by value before the target goes, so that the later comparison does not depend on the
    // hole's own transform.
    const glm::vec2 placed = Holes().at(0)->WorldRect().Center();

    // The icon is destroyed and the button is moved to (600, 300). A hole that fell back to the
    // button would jump there; staying at the recorded centre shows that losing the target only
    // stops the following.
    platform::DestroyImmediate(icon);
    platform::RectTransform::Of(button.GetGameObject()).SetAnchoredPosition({600.0f, 300.0f});
    Frame(2);

    ASSERT_EQ(Holes().size(), 1u);
    EXPECT_EQ(Holes()[0]->WorldRect().Center(), placed);
}

// The fade should be complete at 0.5 + 0.25 = 0.75 s. The checks stand on either side: 0.45 s is
// still inside the delay, and 0.45 + 0.35 = 0.8 s is past the end.
TEST_F(UITutorialHighlightTest, BackFadeStartsTransparentAndIsOpaqueAfterDelayAndDuration) {
    TutorialConfig::FadeConfig fade;
    fade._showFade = true;
    fade._showDelay = 0.5f;
    fade._hideFade = true;
    fade._duration = 0.25f;
    InstallOneStep({{"play", "", std::nullopt}}, fade);
    AddButton("play", {540.0f, 400.0f}, {300.0f, 120.0f}, "play");
    StartTutorial();

    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
    Seconds(0.45);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);

    // The hide fade keeps the alpha it starts from and reaches 0 after its duration.
    _steps->CancelCurrentStep();
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    // The hide takes 0.25 s, so it is over within 0.3 s. That also shows it does not wait for the
    // 0.5 s show delay, which would put its end at 0.75 s.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
}

TEST_F(UITutorialHighlightTest, HoleShapesUseTheirOwnTemplatesFromOnePool) {
    InstallOneStep({{"square", "", std::nullopt}, {"round", "", std::nullopt}});
    AddButton("square", {300.0f, 800.0f}, {200.0f, 100.0f}, "square", ETutorialHoleShapeId::RECTANGLE);
    AddButton("round", {700.0f, 800.0f}, {100.0f, 100.0f}, "round", ETutorialHoleShapeId::CIRCLE);
    StartTutorial();

    EXPECT_TRUE(Highlight().IsExistsPoolByTemplate("ui/tutorials/rectangle_hole"));
    EXPECT_TRUE(Highlight().IsExistsPoolByTemplate("ui/tutorials/circle_hole"));
    platform::ObjectPool* pool = nullptr;
    ASSERT_TRUE(Highlight().TryFindPoolByTemplate("ui/tutorials/circle_hole", pool));
    // Two holes are active, but the count is kept per template, so the circle's is 1.
    EXPECT_EQ(pool->SpawnedCount("ui/tutorials/circle_hole"), 1);
    // This lookup covers the hole templates; the animator's template is not found through it, even
    // though the same highlight system shows animators.
    EXPECT_FALSE(Highlight().TryFindPoolByTemplate("ui/tutorials/element_animator", pool));
}

TEST_F(UITutorialHighlightTest, TheViewHolesAndAnimatorTemplatesBuildAndPlayWithoutAWarning) {
    // Created before the library is installed, so warnings from installing, building the view,
    // playing and stopping are all collected.
    testing_support::LogCapture log;
    const auto both = std::vector{ETutorialAnimationId::FRAME, ETutorialAnimationId::FINGER};
    InstallOneStep({{"square", "", both}, {"round", "", both}});
    AddButton("square", {300.0f, 800.0f}, {200.0f, 100.0f}, "square", ETutorialHoleShapeId::RECTANGLE);
    AddButton("round", {700.0f, 800.0f}, {100.0f, 100.0f}, "round", ETutorialHoleShapeId::CIRCLE);

    StartTutorial();
    // Five seconds let the frame and finger animations run for a while, and the two frames after
    // the stop give the clean-up a chance to log too.
    Seconds(5.0);
    _tutorials->StopTutorial(true);
    Frame(2);

    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
}

}  // namespace
}  // namespace menu_tests
