/*
 * Tests a component that turns calls and animator clip events into subscribable events. Handlers
 * made by the fixture write the strings they raise to one shared list, which the tests compare
 * with the clip's event names. The binding tests cover rebinding, unbinding and either side being
 * destroyed first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/components/AnimatorEventsHandler.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

// One state playing a 1 s clip with a "ready" event at half time and "finished" at its end.
std::unique_ptr<platform::Animator> NewAnimator() {
    platform::AnimatorDefinition definition;
    platform::AnimationClip clip;
    clip.name = "show";
    clip.length = 1.0f;
    clip.events = {{0.5f, "ready"}, {1.0f, "finished"}};
    definition.clips = {clip};
    definition.states = {{"Show", "show", 1.0f}};
    return std::make_unique<platform::Animator>(platform::AnimatorController::Compile(definition, "test"));
}

class AnimatorEventsHandlerTest : public ::testing::Test {
protected:
    // Each call makes a new object with its own handler, but all of them append to the same
    // _strings, so a test with two handlers sees their output merged.
    AnimatorEventsHandler& NewHandler() {
        AnimatorEventsHandler& handler = _scene.CreateObject("teacher").AddComponent<AnimatorEventsHandler>();
        handler.StringReceived.Subscribe([this](const std::string& text) { _strings.push_back(text); });
        return handler;
    }

    // Members are initialised in declaration order: the scene manager needs the stepper's loop and
    // the scene needs the manager.
    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("ui");
    std::vector<std::string> _strings;
};

TEST_F(AnimatorEventsHandlerTest, SendsRaiseTheirEvents) {
    AnimatorEventsHandler& handler = NewHandler();
    int number = 0;
    float fraction = 0.0f;
    handler.IntReceived.Subscribe([&](int value) { number = value; });
    handler.FloatReceived.Subscribe([&](float value) { fraction = value; });

    handler.SendInt(7);
    handler.SendFloat(0.5f);
    handler.SendString("issue");

    EXPECT_EQ(number, 7);
    EXPECT_FLOAT_EQ(fraction, 0.5f);
    EXPECT_EQ(_strings, std::vector<std::string>{"issue"});
}

TEST_F(AnimatorEventsHandlerTest, RelaysTheBoundAnimatorsEvents) {
    AnimatorEventsHandler& handler = NewHandler();
    auto animator = NewAnimator();
    handler.Bind(*animator);

    // Two steps of 0.6 s bring the clip to 0.6 and then 1.2, passing the event at 0.5 in the first
    // and the one at 1.0 in the second.
    animator->Update(0.6f);
    animator->Update(0.6f);

    EXPECT_EQ(_strings, (std::vector<std::string>{"ready", "finished"}));
}

TEST_F(AnimatorEventsHandlerTest, EitherMayGoFirst) {
    auto animator = NewAnimator();
    AnimatorEventsHandler& first = NewHandler();
    first.Bind(*animator);
    // The animator now outlives its handler. The update passes the "ready" event at 0.5 and
    // nothing may reach the destroyed component.
    platform::DestroyImmediate(first);
    animator->Update(0.6f);

    AnimatorEventsHandler& second = NewHandler();
    second.Bind(*animator);
    // Here the order is reversed: the animator goes while still bound, and destroying the handler
    // afterwards must cope with that.
    animator.reset();
    platform::DestroyImmediate(second);

    EXPECT_TRUE(_strings.empty());
}

TEST_F(AnimatorEventsHandlerTest, UnbindAndRebindMoveTheRelay) {
    AnimatorEventsHandler& handler = NewHandler();
    auto first = NewAnimator();
    auto second = NewAnimator();

    handler.Bind(*first);
    // Binding again releases the first animator, so its "ready" goes unheard and only the second
    // one's is recorded. After Unbind the second animator passes "finished" at 1.0 without adding
    // to the list.
    handler.Bind(*second);
    first->Update(0.6f);
    second->Update(0.6f);
    handler.Unbind();
    second->Update(0.6f);

    EXPECT_EQ(_strings, std::vector<std::string>{"ready"});
    EXPECT_FALSE(first->AnimationEvent.HasSubscribers());
}

}  // namespace
}  // namespace app
