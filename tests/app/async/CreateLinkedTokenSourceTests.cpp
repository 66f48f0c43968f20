/*
 * Checks that a cancellation source made from a component is cancelled when that component goes
 * away, whether it is destroyed itself, with its object or with its scene. The link runs one way:
 * cancelling a source leaves the component and its other sources as they were. The fixture's
 * stepper moves the loop on which deferred destruction and scene loading take effect.
 */
#include <gtest/gtest.h>

#include "app/async/CreateLinkedTokenSource.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

class Flow final : public platform::Component {};

class CreateLinkedTokenSourceTest : public ::testing::Test {
protected:
    Flow& NewFlow() { return _scene.CreateObject("flow").AddComponent<Flow>(); }

    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("flows");
};

TEST_F(CreateLinkedTokenSourceTest, CancelledWhenTheComponentIsDestroyed) {
    Flow& flow = NewFlow();
    platform::CancellationTokenSource source = CreateLinkedTokenSource::FromComponent(flow);
    platform::CancellationToken token = source.Token();
    bool called = false;
    auto registration = token.Register([&] { called = true; });

    EXPECT_FALSE(token.IsCancellationRequested());
    // Destroy is deferred: the token is still live right after the call and is cancelled during
    // the next step. DestroyImmediate, used in other tests, needs no step.
    platform::Destroy(flow);
    EXPECT_FALSE(token.IsCancellationRequested());
    _stepper.Step();

    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(called);
}

TEST_F(CreateLinkedTokenSourceTest, DestroyingTheObjectOrUnloadingTheSceneCancelsToo) {
    auto operation = _scenes.LoadSceneAsync("level", [](platform::Scene&) {});
    // The load needs a step before the operation can hand out its scene.
    _stepper.Step();
    platform::Scene& level = *operation->GetScene();
    Flow& inLevel = level.CreateObject("flow").AddComponent<Flow>();
    Flow& other = NewFlow();
    platform::CancellationTokenSource levelSource = CreateLinkedTokenSource::FromComponent(inLevel);
    platform::CancellationTokenSource objectSource = CreateLinkedTokenSource::FromComponent(other);

    platform::DestroyImmediate(other.GetGameObject());
    _scenes.UnloadSceneAsync(level);
    _stepper.Step();

    EXPECT_TRUE(objectSource.IsCancellationRequested());
    EXPECT_TRUE(levelSource.IsCancellationRequested());
}

TEST_F(CreateLinkedTokenSourceTest, CancellingTheSourceLeavesTheComponentAndOtherSourcesAlone) {
    Flow& flow = NewFlow();
    platform::CancellationTokenSource first = CreateLinkedTokenSource::FromComponent(flow);
    platform::CancellationTokenSource second = CreateLinkedTokenSource::FromComponent(flow);

    first.Cancel();

    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(second.IsCancellationRequested());
    EXPECT_FALSE(flow.IsDestroyed());
    platform::DestroyImmediate(flow);
    EXPECT_TRUE(second.IsCancellationRequested());
}

TEST_F(CreateLinkedTokenSourceTest, RestartedFlowsKeepWorking) {
    Flow& flow = NewFlow();
    platform::CancellationTokenSource source = CreateLinkedTokenSource::FromComponent(flow);
    // Every pass cancels the current source and replaces it with a new one on the same component.
    // After 100 rounds the last source must still react to the destruction.
    for (int restart = 0; restart < 100; ++restart) {
        source.Cancel();
        source = CreateLinkedTokenSource::FromComponent(flow);
    }
    platform::DestroyImmediate(flow);

    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST_F(CreateLinkedTokenSourceTest, SourceMadeWhileTheComponentIsBeingDestroyedStartsCancelled) {
    Flow& flow = NewFlow();
    bool cancelled = false;
    // The handler runs in the middle of the destruction, when it is too late for a new source to
    // be told of it later, so the source has to start out cancelled.
    flow.Destroyed.Subscribe(
        [&] { cancelled = CreateLinkedTokenSource::FromComponent(flow).IsCancellationRequested(); });

    platform::DestroyImmediate(flow);

    EXPECT_TRUE(cancelled);
}

}  // namespace
}  // namespace app
