/*
 * Checks how long routines live when a runner starts them: a scene runner's routines end with its
 * scene, while a project runner's carry on. A counting coroutine serves as the probe, since its
 * counter moves only while the routine is being run. Loads and unloads also take a stepped frame,
 * so a routine started before an unload can count that frame as well.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/project/ProjectContextInstaller.h"
#include "app/project/ProjectRoutinesRunner.h"
#include "app/project/SceneContextInstaller.h"
#include "app/project/SceneRoutinesRunner.h"
#include "app/support/LogCapture.h"
#include "platform/di/ProjectContext.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

// The body runs up to its first co_await inside StartRoutine, so the counter reads 1 before any
// frame and 1 + n after n steps. The counter is held by reference and must outlive the routine.
platform::Routine CountFrames(int& frames) {
    while (true) {
        ++frames;
        co_await platform::NextFrame();
    }
}

class RoutinesRunnerTest : public ::testing::Test {
protected:
    platform::Scene& LoadScene(const char* name) {
        auto operation = _scenes.LoadSceneAsync(name, [](platform::Scene&) {});
        // The load completes during a frame, so one step is needed before the scene can be taken
        // from the operation.
        _stepper.Step();
        EXPECT_TRUE(operation->IsDone());
        return *operation->GetScene();
    }

    void Unload(platform::Scene& scene) {
        _scenes.UnloadSceneAsync(scene);
        _stepper.Step();
    }

    tests::LogCapture _log;
    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
};

TEST_F(RoutinesRunnerTest, SceneRunnersRoutineEndsWithItsScene) {
    platform::Scene& scene = LoadScene("level");
    SceneRoutinesRunner runner(scene);
    int frames = 0;

    platform::RoutineHandle handle = runner.StartRoutine(CountFrames(frames));
    _stepper.Step(3);
    int beforeUnload = frames;
    Unload(scene);
    _stepper.Step(3);

    EXPECT_FALSE(handle.IsEmpty());
    EXPECT_EQ(beforeUnload, 4);
    // The frame that unloads the scene may still resume the routine once, so 4 or 5 passes here;
    // after that the count must stand still.
    EXPECT_LE(frames, beforeUnload + 1);
    int afterUnload = frames;
    _stepper.Step(3);
    EXPECT_EQ(frames, afterUnload);
    EXPECT_TRUE(runner.IsDisabled());
}

TEST_F(RoutinesRunnerTest, StopAfterTheRunnerIsGoneOrWithAnEmptyHandleDoesNothing) {
    platform::Scene& scene = LoadScene("level");
    auto runner = std::make_unique<SceneRoutinesRunner>(scene);
    int frames = 0;
    platform::RoutineHandle handle = runner->StartRoutine(CountFrames(frames));

    runner->StopRoutine(platform::RoutineHandle{});
    _stepper.Step();
    EXPECT_EQ(frames, 2);

    Unload(scene);
    runner->StopRoutine(handle);
    runner->StopRoutine(platform::RoutineHandle{});
    runner->StopAllRoutines();
    // With its scene gone the runner refuses new work and hands back an empty handle.
    EXPECT_TRUE(runner->StartRoutine(CountFrames(frames)).IsEmpty());
    runner.reset();
    _stepper.Step();
}

TEST_F(RoutinesRunnerTest, StopRoutineStopsOnlyThatRoutine) {
    SceneRoutinesRunner runner(LoadScene("level"));
    int first = 0;
    int second = 0;
    platform::RoutineHandle firstHandle = runner.StartRoutine(CountFrames(first));
    runner.StartRoutine(CountFrames(second));

    runner.StopRoutine(firstHandle);
    _stepper.Step(2);

    EXPECT_EQ(first, 1);
    // 1 at the start plus 2 steps; the first routine was stopped before any step and stays at 1.
    EXPECT_EQ(second, 3);
    runner.StopAllRoutines();
    _stepper.Step(2);
    EXPECT_EQ(second, 3);
}

TEST_F(RoutinesRunnerTest, ProjectRunnerOutlivesSceneChanges) {
    ProjectRoutinesRunner runner(_scenes);
    platform::Scene& scene = LoadScene("level");
    int frames = 0;

    runner.StartRoutine(CountFrames(frames));
    Unload(scene);
    _stepper.Step(2);

    // 1 at the start, 1 in the unload step and 2 in the steps after it.
    EXPECT_EQ(frames, 4);
    EXPECT_FALSE(runner.IsDisabled());
}

TEST_F(RoutinesRunnerTest, DestroyingTheRunnerDestroysItsObject) {
    platform::Scene& scene = LoadScene("level");
    auto runner = std::make_unique<SceneRoutinesRunner>(scene);
    // The one root object in the scene is the runner's own, and it must be gone once the next
    // frame has run.
    ASSERT_EQ(scene.RootCount(), 1);

    runner.reset();
    _stepper.Step();

    EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(RoutinesRunnerTest, ContextInstallersBindTheRunners) {
    platform::di::ComponentInjectors injectors;
    platform::di::ProjectContext project(_stepper.Loop(), _scenes, nullptr, injectors);
    ProjectContextInstaller projectInstaller(ProjectConfig{});
    SceneContextInstaller sceneInstaller;
    project.AddInstaller(projectInstaller);
    project.AddSceneInstaller("level", [&sceneInstaller](platform::di::Container& container) {
        sceneInstaller.InstallBindings(container);
    });
    project.Start();
    platform::Scene& scene = LoadScene("level");
    platform::di::Container* sceneContainer = project.SceneContainer(scene);
    ASSERT_NE(sceneContainer, nullptr);
    int frames = 0;

    sceneContainer->Resolve<SceneRoutinesRunner>().StartRoutine(CountFrames(frames));
    project.GetContainer().Resolve<ProjectRoutinesRunner>().StartRoutine(CountFrames(frames));
    Unload(scene);
    // Both routines share this counter. After the reset, two steps must give 2 from the project
    // runner alone; a scene routine still running would make it 4.
    frames = 0;
    _stepper.Step(2);

    EXPECT_EQ(frames, 2);
    project.DisposeScenes();
}

}  // namespace
}  // namespace app
