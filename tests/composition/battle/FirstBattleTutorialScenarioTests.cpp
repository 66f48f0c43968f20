// The first battle in the running game, headless and scripted: the level tutorial's popup shows
// the teacher and the hand, and a drag from the player's building to the building the hand points
// at sends fighters, which finishes the tutorial's first step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

constexpr const char* Skip = "MenuCanvas/Popups/UILevelTutorialPopup/teacher/container/skip";

TEST(FirstBattleTutorialScenarioTest,
     ADragFromThePlayersBuildingToTheHandsTargetSendsAndFinishesTheFirstStep) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary";
    }
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    // Level 1: the player's b1 at (-0.48, -4.5), the step's target b4 at (2.39, -3.87). The teacher's
    // skip button, tapped with a second finger, paces the drag while finger 0 holds.
    std::ofstream(folder.Path() / "script.txt")
        << testing_support::AcceptConsentScript << "frame 1 tap " << Skip << " timeout 60\n"
        << "frame 1 down world -0.48 -4.5\n"
        << "frame 1 tap " << Skip << " 1\n"
        << "frame 1 move world 1.0 -4.1\n"
        << "frame 1 tap " << Skip << " 1\n"
        << "frame 1 move world 2.39 -3.87\n"
        << "frame 1 tap " << Skip << " 1\n"
        << "frame 1 up world 2.39 -3.87\n"
        << "frame 1 tap " << Skip << " 1\n";

    const testing_support::ProcessResult run = testing_support::RunCommand(
        "ASAN_OPTIONS=detect_leaks=0 '" + binary + "' --headless --data-dir '" + data.string() +
        "' --frames 3000 --input-script '" + (folder.Path() / "script.txt").string() + "' 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::size_t started = run.output.find("LevelTutorialSystem->ActivateStep: level_01 step 1 of 3");
    const std::size_t done = run.output.find("LevelTutorialSystem->FinishCurrentStep: level_01 step 1 done");
    ASSERT_NE(started, std::string::npos) << run.output;
    ASSERT_NE(done, std::string::npos) << "the drag sent from b1 to b4\n" << run.output;
    EXPECT_LT(started, done);
}

}  // namespace
}  // namespace project
