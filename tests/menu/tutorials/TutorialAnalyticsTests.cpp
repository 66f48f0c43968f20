// The tutorial events as the back ends write them: the analytics pipeline as the app builds it, with
// SDK stand-ins writing JSON lines into the data folder and start-up objects that start them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/info/build_info/BuildInfoAssetInstaller.h"
#include "app/info/identifier/VexmarIdentifierAssetInstaller.h"
#include "app/info/issues/IssuesCatchersInstallers.h"
#include "app/info/session/SessionInfoAssetInstaller.h"
#include "app/info/versions/AppVersionsHandlerAssetInstaller.h"
#include "menu/tutorials/TutorialAnalyticsHandler.h"
#include "menu/tutorials/TutorialsAssetInstaller.h"
#include "platform/runner/App.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/analytics/app_info/IdentifierAnalyticsModuleInstaller.h"
#include "services/analytics/app_info/PlaytimeTrackerAppModuleInstaller.h"
#include "services/analytics/app_info/SessionInfoAnalyticsModuleInstaller.h"
#include "services/analytics/core/AnalyticsAssetInstaller.h"
#include "services/analytics/events/AttributionLevelProgressionAnalyticsWrapper.h"
#include "services/analytics/saves/TechnicalAnalytics.h"
#include "services/analytics/wrappers/AnalyticsSdkInstaller.h"
#include "services/analytics/wrappers/AnalyticsWrapperInstallers.h"
#include "services/analytics/wrappers/IAttributionSdkInitializer.h"
#include "services/support/LogCapture.h"
#include "services/support/StartingSdkInitializers.h"
#include "support/TempFolder.h"
#include "support/TestContainer.h"

namespace Dravik::Analytics {
using namespace Dravik::Tutorials;
namespace {
using namespace Testing;

// Each test starts the container, drives the tutorial with simulated seconds and then reads the
// rows back from the files in the temporary folder. The expected values are thus what was written
// to disk, not what was passed between objects.
class TutorialAnalyticsTest : public ::testing::Test {
protected:
    // The bindings are all made here, before a test calls _test.Start(), which hands back the
    // container the systems are resolved from.
    void SetUp() override {
        auto& container = _test.Container();
        container.BindInstance(_data);
        InstallAnalyticsPipeline(container, 0.0);

        // The steps carry an id and no end trigger; the tests move on by calling ProceedNextStep.
        TutorialConfig::TutorialStep first;
        first._id = "tap";
        TutorialConfig::TutorialStep second;
        second._id = "aim";
        TutorialsAssetInstaller(TutorialsConfigs({TutorialConfig("X", {first, second})}),
                                {std::make_shared<TutorialsAnalyticsAssetInstaller>()})
            .InstallBindings(container);
    }

    // The "tutorials" and "tutorial" rows of a back end's file, each as "name: params".
    std::vector<std::string> Rows(std::string_view file) const {
        // Rows keep the order of the file, so comparing the whole vector checks the order of the
        // events too. Rows with other names, written by the rest of the pipeline, are passed over.
        std::vector<std::string> rows;
        for (const auto& line : ReadLines(_folder.Path() / std::string(file))) {
            const std::string name = line.value("name", "");
            if (name != "tutorials" && name != "tutorial") {
                continue;
            }
            // The line is const, so this operator[] needs "params" to be present; it is reached
            // only by rows that passed the name filter.
            const auto& params = line["params"];
            if (name == "tutorial") {
                rows.push_back("tutorial " + params.value("step_name", ""));
            } else {
                // The fallback is -1 because 0 is a real step index and a real time: a row without
                // "step" shows up as -1 instead of passing for the first step.
                rows.push_back("tutorials " + params.value("id", "") + " " +
                               std::to_string(params.value("step", -1)) + " " +
                               std::to_string(params.value("time", -1)) + " " + params.value("action", ""));
            }
        }
        return rows;
    }

    services_testing::LogCapture _log;
    // The order of these members matters. _data is built from the path of _folder, and destruction
    // runs backwards, so the container goes first while the folder and the bound _data still
    // exist.
    testing_support::TempFolder _folder;
    platform::DataFolder _data{_folder.Path()};
    testing_support::TestContainer _test;
};

TEST_F(TutorialAnalyticsTest, ACompletedTwoStepTutorialWritesItsEightRowsWithTimesFromItsStart) {
    auto& container = _test.Start();
    // Time passes before the start so that the two clocks differ. The second step ends 2.9 s into
    // the tutorial but 3.1 s after the container's start, so a time counted from there would read
    // 3 instead of 2.
    _test.StepSeconds(0.2);
    auto& system = container.Resolve<TutorialSystem>();
    auto& steps = container.Resolve<TutorialStepSystem>();
    ASSERT_TRUE(system.TryStart("X"));
    _test.StepSeconds(1.2);
    steps.ProceedNextStep(steps.GetCurrentStep());
    _test.StepSeconds(1.7);  // 2.9 s in: reported as 2
    steps.ProceedNextStep(steps.GetCurrentStep());
    _test.Step();

    // Columns after the id are step, whole seconds and action. The second step starts at 1.2 s,
    // hence time 1, and the last row carries 2, the number of steps, rather than an index. Each
    // finished step adds a "tutorial" row made of its index and the tutorial's id, such as "0_X".
    const std::vector<std::string> expected = {"tutorials X 0 0 tutorial_start",
                                               "tutorials X 0 0 step_start",
                                               "tutorials X 0 1 step_finish",
                                               "tutorial 0_X",
                                               "tutorials X 1 1 step_start",
                                               "tutorials X 1 2 step_finish",
                                               "tutorial 1_X",
                                               "tutorials X 2 2 tutorial_finish"};
    EXPECT_EQ(Rows(platform::CloudAnalyticsSdk::FileName), expected);
    // The attribution back end gets none of these rows.
    EXPECT_TRUE(Rows(platform::AttributionSdk::FileName).empty());
}

TEST_F(TutorialAnalyticsTest, ATutorialCancelledAtItsFirstStepSendsNoStepFinish) {
    auto& container = _test.Start();
    _test.StepSeconds(0.2);
    auto& system = container.Resolve<TutorialSystem>();
    ASSERT_TRUE(system.TryStart("X"));
    _test.StepSeconds(0.5);
    // Cancelled 0.5 s in, so the times round down to 0. The finish row still says step 2 although
    // the first step was never completed: it gives the number of steps, not how far the player
    // came. The "tutorial" row is missing as well, since it comes with a finished step.
    system.StopTutorial(false);
    _test.Step();
    EXPECT_EQ(Rows(platform::CloudAnalyticsSdk::FileName),
              (std::vector<std::string>{"tutorials X 0 0 tutorial_start", "tutorials X 0 0 step_start",
                                        "tutorials X 2 0 tutorial_finish"}));
}

}  // namespace
}  // namespace Dravik::Analytics
