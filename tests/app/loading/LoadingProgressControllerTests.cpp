#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/loading/AppInitializationController.h"
#include "app/loading/ILoadingView.h"
#include "app/loading/LoadingProgressController.h"
#include "app/loading/SmoothSceneLoader.h"
#include "platform/async/Async.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace project::Loading {
namespace {

class RecordingView final : public ILoadingView {
public:
    void ChangeProgress(float progress, bool immediately) override {
        changes.emplace_back(progress, immediately);
    }
    void StopProgress() override { ++stops; }
    void Show() override {}
    void Hide() override {}
    [[nodiscard]] bool IsHidden() const override { return false; }
    [[nodiscard]] bool IsProgressPlaying() const override { return false; }

    std::vector<std::pair<float, bool>> changes;
    int stops = 0;
};

class LoadingProgressControllerTest : public ::testing::Test {
protected:
    // Nine steps; each waits for its own completion source so the test decides when it ends.
    void MakeRunner() {
        std::vector<AppInitializationController::InitializationStep> steps;
        for (int i = 0; i < 9; ++i) {
            steps.push_back(
                {"step" + std::to_string(i),
                 [this, i](platform::CancellationToken) { return _ends[static_cast<std::size_t>(i)].Task(); },
                 true});
        }
        _runner = std::make_unique<AppInitializationController>(std::move(steps), nullptr);
    }
    void EndStep(int index, bool result) {
        _ends[static_cast<std::size_t>(index)].TrySetResult(result);
        _stepper.Step(1);
    }

    testing_support::LogCapture _log;
    testing_support::FrameStepper _stepper;
    std::vector<platform::TaskCompletionSource<bool>> _ends =
        std::vector<platform::TaskCompletionSource<bool>>(9);
    std::unique_ptr<AppInitializationController> _runner;
    SmoothSceneLoader _loader;
    RecordingView _view;
};

TEST_F(LoadingProgressControllerTest, StartsAtZeroAndPlaysToOneTwelfthAfterTheFirstStep) {
    MakeRunner();
    LoadingProgressController controller(*_runner, _loader, {2, true}, _view);

    controller.Start();
    platform::Task<bool> run = _runner->InitializeAsync();
    EndStep(0, true);

    ASSERT_GE(_view.changes.size(), 2u);
    EXPECT_EQ(_view.changes.front(), std::make_pair(0.0f, true));
    EXPECT_EQ(_view.changes.back(), std::make_pair(1.0f / 12.0f, false));
    EXPECT_EQ(controller.CurrentStep(), "step1");
}

TEST_F(LoadingProgressControllerTest, HeldSceneLoadCountsAsItsOwnUnit) {
    MakeRunner();
    LoadingProgressController controller(*_runner, _loader, {2, true}, _view);
    controller.Start();
    platform::Task<bool> run = _runner->InitializeAsync();
    for (int i = 0; i < 3; ++i) {
        EndStep(i, true);
    }

    _loader.SetOperationProgress(0.45f);

    EXPECT_FLOAT_EQ(controller.Progress(), (0.5f + 3.0f) / 12.0f);
}

TEST_F(LoadingProgressControllerTest, PhaseNamesFollowTheRunThenTheSceneToFullProgress) {
    MakeRunner();
    LoadingProgressController controller(*_runner, _loader, {2, false}, _view);
    std::vector<std::string> phases;
    controller.StepChanged.Subscribe([&](const std::string& step) { phases.push_back(step); });
    controller.Start();
    platform::Task<bool> run = _runner->InitializeAsync();

    for (int i = 0; i < 9; ++i) {
        EndStep(i, true);
    }
    _loader.SetOperationProgress(0.9f);
    _loader.MarkActivated();

    EXPECT_EQ(phases, (std::vector<std::string>{"step0", "step1", "step2", "step3", "step4", "step5", "step6",
                                                "step7", "step8", "scene_loading", "scene_activation", ""}));
    EXPECT_FLOAT_EQ(controller.Progress(), 1.0f);
}

TEST_F(LoadingProgressControllerTest, FailedRunFreezesTheBarAndLaterEventsChangeNothing) {
    MakeRunner();
    LoadingProgressController controller(*_runner, _loader, {2, true}, _view);
    controller.Start();
    platform::Task<bool> run = _runner->InitializeAsync();
    EndStep(0, true);
    const std::size_t changesBefore = _view.changes.size();

    EndStep(1, false);
    _loader.SetOperationProgress(0.5f);

    EXPECT_EQ(_view.changes.size(), changesBefore) << "the update that sees Failed does not move the bar";
    EXPECT_EQ(_view.stops, 1);
    EXPECT_TRUE(controller.IsStopped());
}

TEST_F(LoadingProgressControllerTest, SceneLoaderRaisesOncePerDistinctValue) {
    int raised = 0;
    _loader.ProgressChanged.Subscribe([&](float) { ++raised; });

    _loader.SetProgress(0.5f);
    _loader.SetProgress(0.5f);
    _loader.SetOperationProgress(0.95f);

    EXPECT_EQ(raised, 2);
    EXPECT_FLOAT_EQ(_loader.Progress(), 1.0f);
    EXPECT_FALSE(_loader.IsActivated());
}

}  // namespace
}  // namespace project::Loading
