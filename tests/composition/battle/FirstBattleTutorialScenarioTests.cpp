// The first battle in the running game, headless and scripted, played as a new player follows the
// teacher (FirstBattleScript): a drag from the base to the building the hand points at, then sends
// from every own building to the next building the teacher names, then to the enemy's base. Every
// tutorial step starts and ends in turn, no send falls short, and the battle is won.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "composition/support/FirstBattleScript.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

TEST(FirstBattleTutorialScenarioTest, FollowingTheTeacherWalksThroughEveryStepAndWinsTheFirstBattle) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary";
    }
    testing_support::FirstBattleScript script;
    ASSERT_EQ(script.StepsCount(), 3);

    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(folder.Path() / "script.txt")
        << testing_support::AcceptConsentScript << script.FollowSteps(script.StepsCount());
    const testing_support::ProcessResult run = testing_support::RunCommand(
        "ASAN_OPTIONS=detect_leaks=0 '" + binary + "' --headless --seed 7 --dt 0.0166667 --data-dir '" +
        data.string() + "' --frames 4200 --input-script '" + (folder.Path() / "script.txt").string() +
        "' 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::size_t at = 0;
    for (int step = 1; step <= 3; ++step) {
        const std::string number = std::to_string(step);
        for (const std::string& line :
             {"LevelTutorialSystem->ActivateStep: level_01 step " + number + " of 3",
              "LevelTutorialSystem->FinishCurrentStep: level_01 step " + number + " done"}) {
            at = run.output.find(line, at);
            ASSERT_NE(at, std::string::npos) << "missing in order: " << line << '\n' << run.output;
        }
    }
    EXPECT_NE(run.output.find("GameplayController->OnGameStopped: stop 0,", at), std::string::npos)
        << "the enemy's base was the last to fall: the battle is won\n"
        << run.output;
    EXPECT_EQ(run.output.find("LevelTutorialSystem->ReopenCurrentStep"), std::string::npos)
        << "the first send took the building the hand points at\n"
        << run.output;

    std::ifstream analytics(data / "analytics_cloud.jsonl");
    std::string line;
    std::string finish;
    while (std::getline(analytics, line)) {
        if (line.find("\"name\":\"level_finish\"") != std::string::npos) {
            finish = line;
        }
    }
    EXPECT_NE(finish.find("\"result\":\"win\""), std::string::npos) << finish;
}

}  // namespace
}  // namespace project
