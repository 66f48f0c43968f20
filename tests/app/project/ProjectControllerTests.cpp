/*
 * Checks how project settings travel from JSON to the platform, and how pause and focus changes
 * are passed on. ProjectConfig::Load turns a record into a config, and ProjectController pushes
 * that config to a platform interface in Initialize, where a fake keeps the calls as strings so
 * that values and order are compared together. The AppStateHandler tests stand apart: they change
 * a frame loop's state directly and watch what the handler relays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/project/AppStateHandler.h"
#include "app/project/ProjectConfig.h"
#include "app/project/ProjectController.h"
#include "app/support/LogCapture.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

// std::to_string promotes a bool to int, so flags are recorded as 1 or 0: SetQualityLevel(0, true)
// becomes "quality 0 1".
class RecordingPlatform final : public IProjectPlatformSettings {
public:
    void SetMultiTouchEnabled(bool enabled) override {
        calls.push_back("multitouch " + std::to_string(enabled));
    }
    void SetSimulateMouseWithTouches(bool simulate) override {
        calls.push_back("mouse " + std::to_string(simulate));
    }
    void SetTargetFrameRate(int framesPerSecond) override {
        calls.push_back("fps " + std::to_string(framesPerSecond));
    }
    void SetQualityLevel(int level, bool applyExpensiveChanges) override {
        calls.push_back("quality " + std::to_string(level) + " " + std::to_string(applyExpensiveChanges));
    }

    std::vector<std::string> calls;
};

class ProjectControllerTest : public ::testing::Test {
protected:
    tests::LogCapture _log;
};

TEST_F(ProjectControllerTest, ConfigDefaults) {
    ProjectConfig config = ProjectConfig::Load(nlohmann::json::object(), "project");

    EXPECT_FALSE(config.IsDevMode());
    EXPECT_TRUE(config.IsMultitouchEnable());
    EXPECT_TRUE(config.SimulateMouseWithTouches());
    EXPECT_EQ(config.DefaultQualityData().TargetFrameRate, 60);
    EXPECT_EQ(config.DefaultQualityData().QualityLevel, 0);
    // Absent keys are silent: an empty object yields the defaults with no log entry.
    EXPECT_TRUE(_log.Empty());
}

TEST_F(ProjectControllerTest, ConfigReadsItsKeysAndSkipsTheRest) {
    // "yes" is a string where a bool is expected. The default is also true, so the flag alone
    // can't tell whether the string was read; the warning does.
    auto record = nlohmann::json::parse(R"({
        "_isDevMode": true, "_isMultitouchEnable": false, "_simulateMouseWithTouches": "yes",
        "_defaultQualityData": {"TargetFrameRate": 30, "QualityLevel": 2, "Vsync": 1}, "_extra": 1})");

    ProjectConfig config = ProjectConfig::Load(record, "configs/project.json");

    EXPECT_TRUE(config.IsDevMode());
    EXPECT_FALSE(config.IsMultitouchEnable());
    EXPECT_TRUE(config.SimulateMouseWithTouches());
    EXPECT_EQ(config.DefaultQualityData().TargetFrameRate, 30);
    EXPECT_EQ(config.DefaultQualityData().QualityLevel, 2);
    // The order is left open but the set is exact, so a fourth warning fails the test.
    auto warnings = _log.At(platform::LogLevel::Warning);
    EXPECT_THAT(warnings,
                ::testing::UnorderedElementsAre(
                    "ProjectConfig->Load: configs/project.json: \"_simulateMouseWithTouches\" has a value of "
                    "the wrong type; the default is kept",
                    "ProjectConfig->Load: configs/project.json: unknown key \"_defaultQualityData.Vsync\" "
                    "skipped",
                    "ProjectConfig->Load: configs/project.json: unknown key \"_extra\" skipped"));
}

TEST_F(ProjectControllerTest, AppliesInputThenQuality) {
    RecordingPlatform platform;
    // Keys left out fall back to defaults, which is where "mouse 1" and quality level 0 in the
    // expected calls come from.
    ProjectConfig config = ProjectConfig::Load(
        nlohmann::json::parse(
            R"({"_isMultitouchEnable": false, "_defaultQualityData": {"TargetFrameRate": 30}})"),
        "p");
    ProjectController controller(config, &platform);

    controller.Initialize();

    EXPECT_EQ(platform.calls, (std::vector<std::string>{"multitouch 0", "mouse 1", "fps 30", "quality 0 1"}));
    EXPECT_FALSE(controller.IsDevMode());
}

TEST_F(ProjectControllerTest, WithoutPlatformSettingsItWarnsAndGoesOn) {
    ProjectController controller(ProjectConfig{}, nullptr);

    controller.Initialize();

    // One warning covers the missing platform, not one for each setting.
    EXPECT_EQ(_log.At(platform::LogLevel::Warning).size(), 1u);
}

TEST(AppStateHandlerTest, RelaysPauseAndFocusAsGiven) {
    testing_support::FrameStepper stepper;
    AppStateHandler handler(stepper.Loop());
    // Both events write to one list, so the order between pause and focus changes is checked too.
    std::vector<std::string> seen;
    handler.PauseChanged.Subscribe([&](bool paused) { seen.push_back(paused ? "paused" : "resumed"); });
    handler.FocusChanged.Subscribe([&](bool focus) { seen.push_back(focus ? "focus" : "no focus"); });

    stepper.Loop().SetPaused(true);
    stepper.Loop().SetFocus(false);
    stepper.Loop().SetFocus(true);
    stepper.Loop().SetPaused(false);

    EXPECT_EQ(seen, (std::vector<std::string>{"paused", "no focus", "focus", "resumed"}));
}

TEST(AppStateHandlerTest, StopsRelayingWhenGone) {
    testing_support::FrameStepper stepper;
    { AppStateHandler handler(stepper.Loop()); }
    stepper.Loop().SetPaused(true);
    // The handler was destroyed at the closing brace above; a subscription left behind would call
    // into a dead object.
    EXPECT_FALSE(stepper.Loop().PauseChanged.HasSubscribers());
}

}  // namespace
}  // namespace app
