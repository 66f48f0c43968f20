// The offer popups' animations: the orchestrator's start values and delayed entries as its popup
// drives it, the modules it commands (a scale pulse, a state machine held at its last pose), shines
// played in a sequence and on a clip's event.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "OfferUiFixture.h"
#include "menu/ui_kit/BaseUIOrchestratorModule.h"
#include "offers/ui/UIAnimator.h"
#include "offers/ui/UIAnimatorControllerModule.h"
#include "offers/ui/UIOfferPopup.h"
#include "offers/ui/UIOfferShineAnimator.h"
#include "offers/ui/UIRepeatableScaleChanger.h"
#include "offers/ui/UIShineEffect.h"
#include "offers/ui/UIShineSequenceWidget.h"
#include "platform/ui/CanvasGroup.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem::UI;
using brevok::UIKit::EOrchestratorModuleCommand;

// Counts how often a command from outside ended in PlayAnimation, which stands in for a real
// animation.
class CountingModule final : public brevok::UIKit::BaseUIOrchestratorModule {
public:
    int played = 0;

protected:
    void PlayAnimation() override { ++played; }
};

class OfferPopupAnimationsTest : public OfferUiFixture {
protected:
    // Registered under its name so that the JSON below can list it as a component type.
    OfferPopupAnimationsTest() { _registry.Register<CountingModule>("CountingModule"); }

    // Reads x alone, which is enough because the scales used in these tests are the same on both
    // axes.
    [[nodiscard]] static float Scale(platform::GameObject& node) { return node.GetTransform().LocalScale().x; }
    // The node must have a CanvasGroup, as the component is used without a null check.
    [[nodiscard]] static float Alpha(platform::GameObject& node) {
        return node.GetComponent<platform::CanvasGroup>()->Alpha();
    }
};

// Four entries share one popup. The first fades and commands the module after 0.2 s, the second
// scales after 0.5 s, and the last two both write the start alpha of "still", where the later one
// wins. Delays are counted from OnShowFinished, while start values are set at OnShowStarted.
TEST_F(OfferPopupAnimationsTest, ThePopupsOrchestratorSetsStartValuesThenRunsEachEntryAfterItsDelay) {
    platform::GameObject& root = Make(R"({"name": "popup", "components": [
        {"type": "RectTransform"}, {"type": "UIOfferPopup"}, {"type": "UIOfferAnimationsOrchestratorWidget"},
        {"type": "OrchestratorAnimationEntity", "fields": {"delay": 0.2,
          "isFadeControlEnabled": true, "fadeCanvasGroup": "first", "fadeDuration": 0.05, "fadeValue": 1,
          "setFadeValueOnStart": true, "fadeValueOnStart": 0,
          "isModuleControlEnabled": true, "moduleToControl": "module", "moduleCommand": 10}},
        {"type": "OrchestratorAnimationEntity", "fields": {"delay": 0.5,
          "isScaleControlEnabled": true, "scaleTransform": "second", "scaleDuration": 0.05, "scaleValue": [2, 2],
          "setScaleValueOnStart": true, "scaleValueOnStart": [0.5, 0.5]}},
        {"type": "OrchestratorAnimationEntity", "fields": {"fadeCanvasGroup": "still", "setFadeValueOnStart": true,
          "fadeValueOnStart": 0.3}},
        {"type": "OrchestratorAnimationEntity", "fields": {"isFadeControlEnabled": true, "fadeCanvasGroup": "still",
          "fadeDuration": 0.05, "fadeValue": 0.6, "setFadeValueOnStart": true, "fadeValueOnStart": 0.6}}],
      "children": [
        {"name": "first", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
        {"name": "second", "components": [{"type": "RectTransform"}]},
        {"name": "still", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
        {"name": "module", "components": [{"type": "RectTransform"}, {"type": "CountingModule"}]}]})");
    auto* popup = root.GetComponent<UIOfferPopup>();
    popup->Construct();
    popup->Show(Model(true), "menu_enter_windows_queue", nullptr, nullptr);
    auto& module = *root.Find("module")->GetComponent<CountingModule>();

    // Start values must be in place as soon as the show begins, so they are read before any time
    // passes.
    popup->OnShowStarted();
    const float firstAlphaOnStart = Alpha(*root.Find("first"));
    const float secondScaleOnStart = Scale(*root.Find("second"));
    // Longer than the first entry's 0.2 s delay plus its 0.05 s fade, so an entry that counted
    // from the start of the show would be finished by now.
    Seconds(0.3);
    const float firstAlphaBeforeShown = Alpha(*root.Find("first"));
    popup->OnShowFinished();
    // Still short of the 0.2 s delay, so the module must not have been commanded yet.
    Seconds(0.1);
    const int playedBeforeDelay = module.played;
    Seconds(0.2);  // 0.3 s after the show finished
    // The first fade ran from 0.2 to 0.25 s and is done, while the second entry waits until 0.5 s
    // and must still show its start scale.
    const float firstAlphaAfterItsDelay = Alpha(*root.Find("first"));
    const float secondScaleBeforeItsDelay = Scale(*root.Find("second"));
    // The second entry's scale ran from 0.5 to 0.55 s, so it has reached 2 by now.
    Seconds(0.3);  // 0.6 s

    EXPECT_FLOAT_EQ(firstAlphaOnStart, 0.0f);
    EXPECT_FLOAT_EQ(secondScaleOnStart, 0.5f);
    EXPECT_FLOAT_EQ(firstAlphaBeforeShown, 0.0f) << "nothing animates before the popup has shown";
    EXPECT_EQ(playedBeforeDelay, 0);
    EXPECT_NEAR(firstAlphaAfterItsDelay, 1.0f, 1e-4f);
    EXPECT_EQ(module.played, 1);
    EXPECT_FLOAT_EQ(secondScaleBeforeItsDelay, 0.5f);
    EXPECT_NEAR(Scale(*root.Find("second")), 2.0f, 1e-4f);
    // The start-only entry set its value and the next entry's start value replaced it; the fade
    // entry then tweened to where it already was.
    EXPECT_NEAR(Alpha(*root.Find("still")), 0.6f, 1e-4f);
}

TEST_F(OfferPopupAnimationsTest, TheScalePulseGoesOutAndBackItsLoopsThenPausesAndGoesAgain) {
    platform::GameObject& root = Make(R"({"name": "pulse", "components": [{"type": "RectTransform"},
        {"type": "UIRepeatableScaleChanger", "fields": {"scaleFactor": 2, "duration": 0.5, "delay": 0.25,
          "loopsCount": 1, "scaleEase": "Linear"}}]})");
    // A frame without a command shows that the pulse does not start by itself.
    Frame();
    const float beforeTheCommand = Scale(root);

    root.GetComponent<UIRepeatableScaleChanger>()->ReceiveCommand(EOrchestratorModuleCommand::PLAY_ANIMATION);
    Seconds(0.2);
    const float inTheDelay = Scale(root);
    Seconds(0.55);  // 0.75 s: at the top
    const float atTheTop = Scale(root);
    Seconds(0.6);  // 1.35 s: back, and waiting again
    const float inThePause = Scale(root);
    Seconds(0.65);  // 2.0 s: at the top of the second pulse

    EXPECT_FLOAT_EQ(beforeTheCommand, 1.0f);
    EXPECT_FLOAT_EQ(inTheDelay, 1.0f);
    // The linear pulse changes by 2 a second near the top, so a sample that is 25 ms off differs
    // by 0.05. The check in the pause can be much tighter, because the scale is at rest there.
    EXPECT_NEAR(atTheTop, 2.0f, 0.05f);
    EXPECT_NEAR(inThePause, 1.0f, 1e-4f);
    EXPECT_NEAR(Scale(root), 2.0f, 0.05f);
}

// After the command the clip raises its shine event at 0.3 s, and the shine runs for 0.5 s, to
// about 0.8 s. The samples at 0.4 s and 1.2 s therefore fall inside the shine and after both the
// shine and the clip's end.
TEST_F(OfferPopupAnimationsTest, TheCommandedStateMachinePlaysShinesOnItsEventAndHoldsItsLastPose) {
    platform::GameObject& root = Make(R"({"name": "mark", "components": [{"type": "RectTransform"},
        {"type": "AnimatorEventsHandler"},
        {"type": "UIAnimator", "fields": {"controller": "ui/offers/no_ads_mark_animator"}},
        {"type": "UIAnimatorControllerModule", "fields": {"animator": "."}},
        {"type": "UIAnimatorAutoDisabler", "fields": {"animator": ".", "animatorEventsHandler": "."}},
        {"type": "UIOfferShineAnimator", "fields": {"animatorEventsHandler": ".", "shineEffect": "shine",
          "shineDuration": 0.5}}],
      "children": [{"name": "shine", "components": [{"type": "RectTransform"},
          {"type": "UIShineEffect", "fields": {"highlight": "shine/band", "duration": 0.8, "travel": 200}}],
        "children": [{"name": "band", "components": [{"type": "RectTransform"}]}]}]})");
    auto& animator = *root.GetComponent<UIAnimator>();
    auto& shine = *root.Find("shine")->GetComponent<UIShineEffect>();
    // Ample time for an animator that played without a command to show itself; it must still be
    // disabled.
    Seconds(0.5);
    const bool enabledBeforeTheCommand = animator.IsAnimatorEnabled();

    root.GetComponent<brevok::OfferSystem::UI::UIAnimatorControllerModule>()->ReceiveCommand(
        EOrchestratorModuleCommand::PLAY_ANIMATION);
    Seconds(0.4);  // the clip's "play_shine" is at 0.3 s
    const int playsAfterTheEvent = shine.PlayCount();
    // While it plays, the shine has the 0.5 s of the animator that requested it and not its own
    // 0.8 s.
    const float durationWhilePlaying = shine.Duration();
    Seconds(0.8);  // past the clip's "completed" at 1.0 s

    EXPECT_FALSE(enabledBeforeTheCommand);
    EXPECT_EQ(playsAfterTheEvent, 1);
    EXPECT_FLOAT_EQ(durationWhilePlaying, 0.5f);
    EXPECT_FLOAT_EQ(shine.Duration(), 0.8f) << "the shine gets its own duration back";
    EXPECT_FALSE(animator.IsAnimatorEnabled()) << "held at its last pose";
}

// The first shine runs from 0 to 0.5 s and the second from 0.2 to 0.7 s. The danger is that the
// second request takes the 0.5 s set by the first for the shine's own duration and later puts that
// back.
TEST_F(OfferPopupAnimationsTest, TwoShineRequestsCloseTogetherBothRunAndTheDurationComesBack) {
    platform::GameObject& root = Make(R"({"name": "shiner", "components": [{"type": "RectTransform"},
        {"type": "UIOfferShineAnimator", "fields": {"shineEffect": "shine", "shineDuration": 0.5}}],
      "children": [{"name": "shine", "components": [{"type": "RectTransform"},
          {"type": "UIShineEffect", "fields": {"highlight": "shine/band", "duration": 0.8}}],
        "children": [{"name": "band", "components": [{"type": "RectTransform"}]}]}]})");
    auto& animator = *root.GetComponent<UIOfferShineAnimator>();
    auto& shine = *root.Find("shine")->GetComponent<UIShineEffect>();
    Frame();

    animator.PlayShine();
    Seconds(0.2);
    animator.PlayShine();
    Seconds(0.4);  // the first has ended, the second runs
    // Read at 0.6 s, when the end of the first shine has already restored 0.8 although the second
    // has not ended.
    const float betweenTheEnds = shine.Duration();
    Seconds(0.2);

    EXPECT_EQ(shine.PlayCount(), 2);
    // The remembered duration is the one from before the first request, so overlapping requests do
    // not overwrite it.
    EXPECT_FLOAT_EQ(animator.BaseShineDuration(), 0.8f);
    EXPECT_FLOAT_EQ(betweenTheEnds, 0.8f);
    EXPECT_FLOAT_EQ(shine.Duration(), 0.8f);
}

// Builds two shines, "a" and "b", with a wait before each step. After Play, a comes at 0.5 + 0.1 =
// 0.6 s and b at 0.6 + 0.3 = 0.9 s; the 1.0 s loop delay and a's own wait then bring a again at
// 2.0 s.
std::string ShineSequence(bool showOnPopupShown) {
    std::string json = R"({"name": "shines", "components": [{"type": "RectTransform"},
        {"type": "UIShineSequenceWidget", "fields": {"initialDelay": 0.5, "loopDelay": 1.0,
          "steps": ["a", "b"], "stepDelays": [0.1, 0.3], "showOnPopupShown": SHOW}}],
      "children": [
        {"name": "a", "components": [{"type": "RectTransform"}, {"type": "UIShineEffect", "fields": {"highlight": "a/band"}}],
          "children": [{"name": "band", "components": [{"type": "RectTransform"}]}]},
        {"name": "b", "components": [{"type": "RectTransform"}, {"type": "UIShineEffect", "fields": {"highlight": "b/band"}}],
          "children": [{"name": "band", "components": [{"type": "RectTransform"}]}]}]})";
    // The raw string cannot take the argument, so a marker is swapped for it. The search is
    // case-sensitive and the marker is the first upper-case SHOW, so the field name before it does
    // not match.
    json.replace(json.find("SHOW"), 4, showOnPopupShown ? "true" : "false");
    return json;
}

// The end of the popup's show is reported in both rounds, and only the flag differs. One second is
// enough for the first shine, due at 0.6 s.
TEST_F(OfferPopupAnimationsTest, TheShineSequenceStartsWithThePopupOnlyWhenAskedTo) {
    for (const bool showOnPopupShown : {false, true}) {
        SCOPED_TRACE(showOnPopupShown ? "on" : "off");
        platform::GameObject& node = Make(ShineSequence(showOnPopupShown));
        Frame();

        node.GetComponent<UIShineSequenceWidget>()->OnShowFinished();
        Seconds(1.0);

        EXPECT_EQ(node.Find("a")->GetComponent<UIShineEffect>()->PlayCount() > 0, showOnPopupShown);
    }
}

// The flag is off here, so Play alone starts the sequence and the times below count from it.
TEST_F(OfferPopupAnimationsTest, TheShineSequencePlaysItsStepsInOrderForEverAndStopResetsThem) {
    platform::GameObject& node = Make(ShineSequence(false));
    auto& sequence = *node.GetComponent<UIShineSequenceWidget>();
    auto& a = *node.Find("a")->GetComponent<UIShineEffect>();
    auto& b = *node.Find("b")->GetComponent<UIShineEffect>();
    // Reads both counters anew at each call, so the saved pairs are snapshots while a later call
    // gives the current state.
    const auto counts = [&] { return std::pair{a.PlayCount(), b.PlayCount()}; };
    Frame();

    sequence.Play();
    // Past the 0.5 s initial delay but not past a's own 0.1 s, which shows that the two waits add
    // up.
    Seconds(0.55);
    const auto beforeA = counts();
    Seconds(0.1);  // a at 0.6 s
    const auto afterA = counts();
    Seconds(0.3);  // b at 0.9 s
    const auto afterB = counts();
    Seconds(1.1);  // a again at 2.0 s
    // Taken at 2.05 s; b is due again only at 2.3 s, hence the pair 2 and 1.
    const auto afterTheLoop = counts();
    sequence.Stop();
    // Longer than a whole further loop, so a sequence that was still running would have raised the
    // counts.
    Seconds(3.0);

    EXPECT_EQ(beforeA, (std::pair{0, 0}));
    EXPECT_EQ(afterA, (std::pair{1, 0}));
    EXPECT_EQ(afterB, (std::pair{1, 1}));
    EXPECT_EQ(afterTheLoop, (std::pair{2, 1}));
    EXPECT_EQ(counts(), afterTheLoop) << "stopped";
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(node.Find("a/band")->ActiveSelf()) << "reset";
}

}  // namespace
}  // namespace offers_tests
