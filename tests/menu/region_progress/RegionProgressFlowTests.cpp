// The region bar's flow over a small campaign with fake views on a manual clock: when the menu's
// window wants to show, what the remembered level becomes, when the bar turns on, and the animation
// from the remembered level to the current one step by step, behind the screen lock.
#include <gtest/gtest.h>

#include "RegionProgressTestSupport.h"
#include "menu/region_progress/RegionProgressViewController.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"

namespace region_progress_tests {
namespace {

using brevok::RegionProgress::RegionProgressController;

constexpr double Frame60 = 1.0 / 60.0;

class RegionProgressFlowTest : public RegionProgressFixture {
protected:
    // Starts the bar at current with remembered stored (none when below 1) and one fake view.
    FakeView& StartAt(int remembered, int current) {
        if (remembered > 0) {
            Remember(remembered);
        }
        SetLevel(current);
        Build();
        Start();
        return AddView();
    }
    // Runs the window to its completion (at most seconds), watching the lock every frame.
    void RunWindow(double seconds = 10.0) {
        _completions = 0;
        _lockedFrames = 0;
        _framesRun = 0;
        _infoFrames = 0;
        const double start = _stepper.Clock().Time();
        _runStart = start;
        Window().RequestShowWindow([this] { ++_completions; }, "menu_view");
        while (_completions == 0 && _stepper.Clock().Time() - start < seconds) {
            Frame();
            ++_framesRun;
            _lockedFrames += OpenPopupsWith("ScreenLocker") > 0 ? 1 : 0;
            _infoFrames += OpenPopupsWith("InfoPopup") > 0 ? 1 : 0;
        }
        _ranFor = _stepper.Clock().Time() - start;
    }

    int _completions = 0;
    int _lockedFrames = 0;
    int _framesRun = 0;
    int _infoFrames = 0;
    double _runStart = 0.0;
    double _ranFor = 0.0;
};

struct WindowCase {
    const char* name;
    int remembered;  // 0: nothing stored yet
    int current;
    bool shows;
    int storedAfter;
    std::vector<std::string> viewSteps;  // the steps the view saw, fills left out
};

class RegionProgressWindowTest : public RegionProgressFlowTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(RegionProgressWindowTest, TheRememberedLevelDecidesWhatTheWindowDoesAndBecomesTheCurrentLevel) {
    const WindowCase& test = GetParam();
    FakeView& view = StartAt(test.remembered, test.current);

    const bool shows = Window().ShouldShowWindow("menu_view");
    RunWindow();

    EXPECT_EQ(shows, test.shows);
    EXPECT_EQ(Remembered(), test.storedAfter);
    EXPECT_EQ(_completions, 1);
    std::vector<std::string> seen;
    for (const std::string& what : view.Whats()) {
        if (what.rfind("fill", 0) != 0) {
            seen.push_back(what);
        }
    }
    EXPECT_EQ(seen, test.viewSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionProgressWindowTest,
    testing::Values(
        // The first call ever remembers the current level: nothing to show, the bar drawn for it.
        WindowCase{"FirstRun", 0, 7, false, 7, {"show 7"}},
        WindowCase{"RaisedLevel", 12, 15, true, 15,
                   {"show 12", "completed 1", "completed 2", "completed 3", "current 4"}},
        // A lowered level redraws at once, without lock or waits.
        WindowCase{"LoweredLevel", 15, 11, true, 11, {"show 15", "show 11"}},
        WindowCase{"SameLevel", 9, 9, false, 9, {"show 9"}}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST_F(RegionProgressFlowTest, ALoweredLevelRedrawsInTheSameFrameWithoutTheLock) {
    FakeView& view = StartAt(15, 11);

    Window().RequestShowWindow([this] { ++_completions; }, "menu_view");

    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(view.Whats().back(), "show 11");
    Frame();
    EXPECT_EQ(OpenPopupsWith("ScreenLocker"), 0);
}

struct ActivationCase {
    const char* name;
    nlohmann::json meta;
    int level;
    bool activeAtStart;
    int laterLevel;
    bool activeLater;
};

class RegionProgressActivationTest : public RegionProgressFlowTest,
                                     public testing::WithParamInterface<ActivationCase> {};

// The local config turns the bar on from level 1; the remote values override it.
TEST_P(RegionProgressActivationTest, TheBarTurnsOnWhenEnabledAndTheLevelReachesItsStart) {
    const ActivationCase& test = GetParam();
    Remember(test.level);
    SetLevel(test.level);
    Build(test.meta);
    Start();
    FakeView& view = AddView();
    auto& controller = Resolve<RegionProgressController>();
    const bool activeAtStart = controller.IsActive();

    SetLevel(test.laterLevel);

    EXPECT_EQ(activeAtStart, test.activeAtStart);
    EXPECT_EQ(controller.IsActive(), test.activeLater);
    EXPECT_EQ(Window().ShouldShowWindow("menu_view"), test.activeLater);
    EXPECT_EQ(view.hasBar, test.activeLater) << "an active bar draws the remembered level";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionProgressActivationTest,
    testing::Values(ActivationCase{"RemoteSwitchOff", {{"region_progress_enabled", false}}, 5, false, 9, false},
                    ActivationCase{"StartLevelReachedLater",
                                   {{"region_progress_enabled", true}, {"region_progress_available_from_level", 5}},
                                   3, false, 5, true},
                    ActivationCase{"LocalValuesWithoutRemoteOnes", nlohmann::json::object(), 2, true, 3, true}),
    [](const testing::TestParamInfo<ActivationCase>& info) { return std::string(info.param.name); });

TEST_F(RegionProgressFlowTest, FetchedRemoteValuesTurnTheBarOnWithoutWaitingForTheNextLevel) {
    SetLevel(1);
    Build({{"region_progress_enabled", true}, {"region_progress_available_from_level", 4}});
    Start();
    FakeView& view = AddView();
    auto& controller = Resolve<RegionProgressController>();
    const bool activeOnDefaults = controller.IsActive();
    Quenby::RemoteConfigs::RemoteConfigsStorage fetched;
    fetched.IntElements = {{"region_progress_available_from_level", 1}};
    _meta->SetConfigs(Quenby::RemoteConfigs::EStoragesState::Remote, fetched);

    _states.SetCurrentState(Quenby::RemoteConfigs::EStoragesState::Remote, true);

    EXPECT_FALSE(activeOnDefaults);
    EXPECT_TRUE(controller.IsActive());
    EXPECT_TRUE(view.hasBar);
    EXPECT_EQ(Remembered(), 1) << "the level the bar first showed is the one the next animation starts from";
}

// The fill step's text for stage indices from and to of a region of stages.
std::string Fill(int from, int to, int stages) {
    return fmt::format("fill {} {}", static_cast<float>(from) / static_cast<float>(stages - 1),
                       static_cast<float>(to) / static_cast<float>(stages - 1));
}

struct Expected {
    std::string what;
    float duration;
};

struct TimelineCase {
    const char* name;
    int remembered;
    int current;
    std::vector<Expected> steps;
    bool showsInfo;
};

class RegionProgressTimelineTest : public RegionProgressFlowTest, public testing::WithParamInterface<TimelineCase> {};

// Level 12 is index 1 of level_b (levels 11 to 20), 20 its last stage, 21 the first of level_c.
TEST_P(RegionProgressTimelineTest, TheAnimationPlaysEveryStepInTurnBehindTheLock) {
    const TimelineCase& test = GetParam();
    FakeView& view = StartAt(test.remembered, test.current);
    view.steps.clear();

    RunWindow();
    Frame(2);

    ASSERT_EQ(_completions, 1);
    ASSERT_EQ(view.steps.size(), test.steps.size()) << testing::PrintToString(view.Whats());
    for (std::size_t i = 0; i < test.steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view.steps[i].what, test.steps[i].what);
        EXPECT_NEAR(view.steps[i].duration, test.steps[i].duration, 1e-5);
        // Each step starts once the one before has ended (the first after the show delay), give or
        // take the frames the waits resume on.
        const double due = i == 0 ? _runStart + ShowDelay : view.steps[i - 1].at + view.steps[i - 1].duration;
        EXPECT_GE(view.steps[i].at, due - 1e-6);
        EXPECT_LE(view.steps[i].at, due + 3 * Frame60);
    }
    const Step& last = view.steps.back();
    EXPECT_GE(_runStart + _ranFor, last.at + last.duration + HideDelay - 1e-6);
    EXPECT_LE(_runStart + _ranFor, last.at + last.duration + HideDelay + 3 * Frame60);
    EXPECT_GE(_lockedFrames, _framesRun - 1) << "locked from the start to the end";
    EXPECT_EQ(OpenPopupsWith("ScreenLocker"), 0);
    EXPECT_EQ(_infoFrames > 0, test.showsInfo);
    EXPECT_EQ(Remembered(), test.current);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionProgressTimelineTest,
    testing::Values(
        TimelineCase{"OneLevel", 12, 13,
                     {{"completed 1", 0.4f}, {Fill(1, 2, 10), 1.0f}, {"current 2", 0.4f}}, false},
        TimelineCase{"FourLevelsShareTheTime", 12, 16,
                     {{"completed 1", 0.1f},
                      {Fill(1, 2, 10), 0.25f},
                      {"completed 2", 0.1f},
                      {Fill(2, 3, 10), 0.25f},
                      {"completed 3", 0.1f},
                      {Fill(3, 4, 10), 0.25f},
                      {"completed 4", 0.1f},
                      {Fill(4, 5, 10), 0.25f},
                      {"current 5", 0.1f}},
                     false},
        TimelineCase{"NextRegion", 20, 21, {{"completed 9", 0.4f}, {"swap 21", 0.8f}, {"current 0", 0.4f}}, true}),
    [](const testing::TestParamInfo<TimelineCase>& info) { return std::string(info.param.name); });

TEST_F(RegionProgressFlowTest, TheNextRegionsBarHasNoCurrentStageAndAnEmptyFill) {
    FakeView& view = StartAt(20, 21);

    RunWindow();

    ASSERT_EQ(view.drawn.LevelsData().size(), 5u);
    EXPECT_EQ(view.drawn.Progress(), 0.0f);
    for (const auto& level : view.drawn.LevelsData()) {
        EXPECT_EQ(level.State(), EState::FUTURE) << level.Level();
    }
}

TEST_F(RegionProgressFlowTest, WithoutViewsOnlyTheDelaysTakeTime) {
    Remember(12);
    SetLevel(16);
    Build();
    Start();

    RunWindow();

    EXPECT_EQ(_completions, 1);
    EXPECT_GE(_ranFor, ShowDelay + HideDelay - 1e-6);
    EXPECT_LE(_ranFor, ShowDelay + HideDelay + 3 * Frame60);
}

TEST_F(RegionProgressFlowTest, AViewRegisteredDuringTheAnimationDrawsTheCurrentLevel) {
    StartAt(12, 15);
    Window().RequestShowWindow([this] { ++_completions; }, "menu_view");
    Seconds(ShowDelay + 0.2);

    FakeView& late = AddView();

    ASSERT_FALSE(late.steps.empty());
    EXPECT_EQ(late.steps.front().what, "show 15");
}

TEST_F(RegionProgressFlowTest, ALevelTheFunnelCannotMapEndsTheAnimationWithTheLockHidden) {
    testing_support::LogCapture log;
    StartAt(2, 3);
    // From now on no funnel holds a stage, so every lookup fails.
    _funnels.SetLinearLevels({});

    RunWindow();
    Frame(3);

    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(OpenPopupsWith("ScreenLocker"), 0);
    EXPECT_GT(_lockedFrames, 0);
    EXPECT_FALSE(log.Warnings().empty()) << "the failure is logged";
    EXPECT_EQ(Remembered(), 3);
}

TEST_F(RegionProgressFlowTest, ANewShowCancelsTheRunningOneAndEachCompletesOnce) {
    StartAt(12, 16);
    int first = 0;
    int second = 0;
    auto& controller = Resolve<RegionProgressController>();
    controller.Show([&] { ++first; });
    Seconds(ShowDelay + 0.1);

    controller.Show([&] { ++second; });
    Seconds(ShowDelay + HideDelay + 0.2);

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1) << "the remembered level is the current one, so the new show has nothing to play";
    EXPECT_EQ(OpenPopupsWith("ScreenLocker"), 0);
}

// A view whose steps are over at once, so a step's allocations are the broadcast's alone.
class InstantView final : public IRegionProgressView {
public:
    explicit InstantView(platform::Task<> done) : _done(std::move(done)) {}
    [[nodiscard]] bool Exists() const override { return true; }
    void Setup(brevok::RegionProgress::UIRegionProgressBarFactory&,
               brevok::RegionProgress::UIRegionProgressBarLevelFactory&) override {}
    void Show(const RegionProgressDataContainer&) override {}
    void DespawnCurrentProgressBar() override {}
    platform::Task<> PlayProgressAnimationAsync(float, float, float, platform::CancellationToken) override {
        return _done;
    }
    platform::Task<> PlayLevelCompletedAsync(int, float, platform::CancellationToken) override { return _done; }
    platform::Task<> PlayLevelCurrentAsync(int, float, platform::CancellationToken) override { return _done; }
    platform::Task<> PlayProgressBarChangeAsync(RegionProgressDataContainer, float,
                                                platform::CancellationToken) override {
        return _done;
    }

private:
    platform::Task<> _done;
};

platform::Task<> Done() {
    co_return;
}

TEST_F(RegionProgressFlowTest, ABroadcastStepAllocatesTheViewListCopyAndItsOwnTaskOnly) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need a sanitizer build";
    }
    SetLevel(12);
    Build();
    Start();
    const platform::Task<> done = Done();
    std::vector<std::unique_ptr<InstantView>> views;
    auto& registry = Resolve<brevok::RegionProgress::UIRegionProgressViewsContainer>();
    auto& controller = Resolve<brevok::RegionProgress::RegionProgressViewController>();
    auto step = [&] { controller.PlayProgressAnimationAsync(0.25f, 0.5f, 1.0f, {}).Forget(); };
    views.push_back(std::make_unique<InstantView>(done));
    registry.RegisterView(*views.back());
    step();
    const std::size_t oneView = testing_support::CountAllocations(step);
    for (int i = 0; i < 3; ++i) {
        views.push_back(std::make_unique<InstantView>(done));
        registry.RegisterView(*views.back());
    }
    step();  // the pooled array grows to four once

    const std::size_t fourViews = testing_support::CountAllocations(step);

    // The copy of the view list, the step's coroutine frame and its task state; the array of
    // awaitables is the pooled one and the step's closure fits in place.
    EXPECT_EQ(oneView, 3u);
    EXPECT_EQ(fourViews, oneView);
}

}  // namespace
}  // namespace region_progress_tests
