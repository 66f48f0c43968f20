// The library's minimal starter: it starts its tutorial only when enabled, idle and not finished,
// and reports back at once in every case, without waiting for the tutorial.
#include "menu/tutorials/SimpleTutorialStarter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "menu/tutorials/TutorialStepSystem.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/LogCapture.h"

namespace Dravik::Tutorials {
namespace {

// The trigger id is only filled in: no handler listens for it here, so a test that wants the step
// to end must call ProceedNextStep itself.
TutorialConfig::TutorialStep Step(std::string id) {
    TutorialConfig::TutorialStep step;
    step._id = std::move(id);
    step._endTrigger._id = "done";
    return step;
}

class SimpleTutorialStarterTest : public ::testing::Test {
protected:
    SimpleTutorialStarterTest()
        : _configs({TutorialConfig("intro", {Step("only")}), TutorialConfig("other", {Step("only")})}) {}

    // Shared by the cases, while the store and both systems are built anew for each one.
    TutorialsConfigs _configs;
};

TEST_F(SimpleTutorialStarterTest, StartsOnlyWhenEnabledIdleAndNotFinishedAndAlwaysReportsAtOnce) {
    // The state the system is brought into before the starter is asked; each of the last two gives
    // an enabled starter a different reason to hold back.
    enum class Before { Nothing, OtherRunning, Finished };
    struct Case {
        const char* name;
        bool enabled;
        Before before;
        bool introRuns;
    };
    const Case cases[] = {
        {"enabled and idle: starts", true, Before::Nothing, true},
        {"disabled: never starts", false, Before::Nothing, false},
        {"another tutorial runs: waits its turn", true, Before::OtherRunning, false},
        {"finished: never again", true, Before::Finished, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store for each case keeps the finished flag of one from deciding the next.
        platform::InMemorySettingsStore store;
        TutorialStepSystem steps;
        TutorialSystem system(_configs, steps, store);
        if (c.before == Before::OtherRunning) {
            ASSERT_TRUE(system.TryStart("other"));
        } else if (c.before == Before::Finished) {
            // "intro" has a single step, so one proceed completes it and stores its finished flag.
            // The system is idle again afterwards, which leaves the flag as the only reason for
            // the starter to refuse.
            ASSERT_TRUE(system.TryStart("intro"));
            steps.ProceedNextStep(steps.GetCurrentStep());
        }
        SimpleTutorialStarterConfig config;
        config._isEnabled = c.enabled;
        config._tutorialId = "intro";
        SimpleTutorialStarter starter(config, system);
        bool introStarted = false;
        // Subscribed after the preparation on purpose: in the finished case "intro" has already
        // started once, and an earlier subscription would count that start as the starter's.
        system.TutorialStarted.Subscribe(
            [&introStarted](const TutorialConfig& tutorial) { introStarted = tutorial.Id() == "intro"; });
        int reported = 0;

        // In the first case nothing proceeds the step, so "intro" is still running when the count
        // is checked; a starter that waited for the end would leave it at 0.
        starter.TryStart([&reported] { ++reported; });

        EXPECT_EQ(reported, 1) << "reported at once, the tutorial still running or not";
        EXPECT_EQ(introStarted, c.introRuns);
    }
}

TEST(SimpleTutorialStarterConfigTest, ReadsItsTwoKeysAndSkipsOthersWithAWarning) {
    testing_support::LogCapture log;
    const SimpleTutorialStarterConfig config = SimpleTutorialStarterConfig::Load(
        nlohmann::json{{"isEnabled", true}, {"tutorialId", "intro"}, {"colour", "red"}}, "starter.json");
    EXPECT_TRUE(config.IsEnabled());
    EXPECT_EQ(config.TutorialId(), "intro");
    EXPECT_TRUE(log.AnyWarningContains("starter.json: skipped key 'colour'"));
    // An empty object is accepted, and a missing "isEnabled" reads as disabled.
    EXPECT_FALSE(SimpleTutorialStarterConfig::Load(nlohmann::json::object(), "empty").IsEnabled());
}

}  // namespace
}  // namespace Dravik::Tutorials
