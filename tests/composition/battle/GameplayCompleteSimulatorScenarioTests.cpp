// The developer's capture buttons in the running game, headless and scripted by name: "take all"
// gives the player every building and the objective declares the win; "lose all" gives them to the
// first bot and the battle is lost with no reinforcement offer, which a loss could otherwise show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

TEST(GameplayCompleteSimulatorScenarioTest, CapturingEveryBuildingWinsOrLosesThroughTheObjective) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(folder.Path() / "script.txt")
        << testing_support::AcceptConsentScript
        << "frame 1 tap MenuCanvas/BattleScreen/dev/take_all timeout 30\n"
           "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 20\n"
           "frame 1 tap MenuCanvas/MainMenu/play timeout 20\n"
           "frame 1 tap MenuCanvas/BattleScreen/dev/lose_all timeout 30\n"
           "frame 1 tap MenuCanvas/LOSEScreen/panel/continue timeout 20\n";

    const testing_support::ProcessResult run = testing_support::RunCommand(
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy '" + binary +
        "' --headless --dev-panel --data-dir '" + data.string() +
        "' --frames 1500 --dt 0.02 --input-script '" + (folder.Path() / "script.txt").string() + "' 2>&1");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    // Every tap found its button, so both result screens showed.
    EXPECT_EQ(output.find("input script line"), std::string::npos) << output;

    // The win has moved the campaign on to level 2 by the time the stop is logged.
    const std::size_t won = output.find("GameplayController->OnGameStopped: stop 0, absolute level 2");
    const std::size_t lost = output.find("GameplayController->OnGameStopped: stop 1, absolute level 2", won);
    ASSERT_NE(won, std::string::npos) << output;
    EXPECT_NE(lost, std::string::npos) << output;
    EXPECT_EQ(output.find("the offer is shown"), std::string::npos) << output;
}

}  // namespace
}  // namespace project
