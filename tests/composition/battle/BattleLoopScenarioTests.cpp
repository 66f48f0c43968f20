// The battle loop in the running game, headless and scripted by name: the first level starts by
// itself after the loading screen, the development button wins it, the win screen's continue (once it
// has faded in) goes back to the menu, the play button starts the next level, it is lost, and its continue
// returns to the menu again.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace project {
namespace {

TEST(BattleLoopScenarioTest, AFirstBattleIsWonAndTheNextStartedFromTheMenuIsLost) {
    std::error_code error;
    const std::string binary =
        (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "brevok").string();
    if (!std::filesystem::exists(binary)) {
        GTEST_SKIP() << "no brevok binary at " << binary;
    }
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(folder.Path() / "script.txt")
        << "frame 1 tap GdprCanvas/GDPRWindow/panel/accept timeout 20\n"
           "frame 1 tap ConsentFormCanvas/ConsentForm/panel/accept_all timeout 20\n"
           "frame 1 tap MenuCanvas/BattleScreen/dev/win timeout 30\n"
           "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 20\n"
           "frame 1 tap MenuCanvas/MainMenu/play timeout 10\n"
           "frame 1 tap MenuCanvas/BattleScreen/dev/lose timeout 30\n"
           "frame 1 tap MenuCanvas/LOSEScreen/panel/continue timeout 20\n"
           "frame 1 press MenuCanvas/MainMenu/play timeout 10\n";

    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 '" + binary + "' --headless --dev-panel --data-dir '" + data.string() +
        "' --frames 2400 --input-script '" + (folder.Path() / "script.txt").string() + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

    const std::size_t loaded = output.find("GameplayController->StartUp: level 1 is loaded");
    const std::size_t won = output.find("GameplayController->OnGameStopped: stop 0, absolute level 2");
    const std::size_t lost = output.find("GameplayController->OnGameStopped: stop 1, absolute level 2");
    ASSERT_NE(loaded, std::string::npos) << output;
    ASSERT_NE(won, std::string::npos) << output;
    ASSERT_NE(lost, std::string::npos) << output;
    EXPECT_LT(loaded, won);
    EXPECT_LT(won, lost);
}

}  // namespace
}  // namespace project
