// The canvas listeners switch themselves off when created, with or without their target, and
// still show or hide a target they have when asked.
#include <gtest/gtest.h>

#include "app/devtools/UICanvasGroupVisibleDevListener.h"
#include "app/devtools/UICanvasVisibleDevListener.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

// The stepper is declared first because the scene manager takes its loop, and the manager must
// exist before the scene is created from it.
class CanvasVisibleDevListenersTest : public ::testing::Test {
protected:
    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("menu");
};

TEST_F(CanvasVisibleDevListenersTest, AGroupListenerSwitchesItselfOffAndSetsItsGroupsAlpha) {
    for (const bool withGroup : {true, false}) {
        platform::GameObject& object = _scene.CreateObject("panel");
        // The group is added before the listener, so the listener finds it already on the object
        // when it is created.
        platform::CanvasGroup* group = withGroup ? &object.AddComponent<platform::CanvasGroup>() : nullptr;

        auto& listener = object.AddComponent<UICanvasGroupVisibleDevListener>();

        // No frame is stepped after AddComponent, so the listener must have switched itself off
        // during that call.
        EXPECT_FALSE(listener.IsAvailable()) << withGroup;
        EXPECT_FALSE(listener.IsEnabled()) << withGroup;
        // Called in both rounds, since without a group the call must still be harmless. With one,
        // it works even though the listener is disabled.
        listener.ChangeVisibleState(false);
        if (group != nullptr) {
            EXPECT_EQ(group->Alpha(), 0.0f);
            listener.ChangeVisibleState(true);
            EXPECT_EQ(group->Alpha(), 1.0f);
        }
    }
}

TEST_F(CanvasVisibleDevListenersTest, ACanvasListenerSwitchesItselfOffAndSwitchesItsCanvas) {
    for (const bool withCanvas : {true, false}) {
        platform::GameObject& object = _scene.CreateObject("hud");
        platform::Canvas* canvas = withCanvas ? &object.AddComponent<platform::Canvas>() : nullptr;

        // Same order as for the group: the canvas, if there is one, is already on the object.
        auto& listener = object.AddComponent<UICanvasVisibleDevListener>();

        EXPECT_FALSE(listener.IsAvailable()) << withCanvas;
        EXPECT_FALSE(listener.IsEnabled()) << withCanvas;
        listener.ChangeVisibleState(false);
        if (canvas != nullptr) {
            // Here hiding disables the canvas component itself, where the group listener changes
            // alpha instead.
            EXPECT_FALSE(canvas->IsEnabled());
            listener.ChangeVisibleState(true);
            EXPECT_TRUE(canvas->IsEnabled());
        }
    }
}

}  // namespace
}  // namespace app
