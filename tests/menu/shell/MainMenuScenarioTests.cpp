// The main menu as a player meets it: the built game run headless with an input script that accepts
// consent and then taps by name, on a remote configuration that shows the bottom bar from level 1.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace brevok::Menu {
namespace {

class MainMenuScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        _binary = testing_support::GameBinary();
        if (_binary.empty()) {
            GTEST_SKIP() << "no brevok binary beside the tests";
        }
        _data = _folder.Path() / "data";
        std::filesystem::create_directories(_data);
        const nlohmann::json remote = {
            {"ui", {{"rc_min_app_version", "0.1.0"}, {"ui_show_menu_navigation_from_level", 1}}},
            {"levels", {{"levels_auto_start_first_level", false}}}};
        std::ofstream(_folder.Path() / "remote.json") << remote.dump();
    }

    std::string Run(const std::string& script, int frames) {
        std::ofstream(_folder.Path() / "script.txt") << script;
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + _binary + "' --headless --data-dir '" +
                                    _data.string() + "' --frames " + std::to_string(frames) +
                                    " --input-script '" + (_folder.Path() / "script.txt").string() +
                                    "' --remote-config '" + (_folder.Path() / "remote.json").string() +
                                    "'";
        const testing_support::ProcessResult run = testing_support::RunCommand(command);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }

    testing_support::TempFolder _folder;
    std::filesystem::path _data;
    std::string _binary;
};

TEST_F(MainMenuScenarioTest, AfterLoadingTheMenuRunsItsQueueAndALockedTabShowsItsUnlockLevel) {
    const std::string output =
        Run("frame 1 tap GdprCanvas/GDPRWindow/panel/accept timeout 20\n"
            "frame 1 tap ConsentFormCanvas/ConsentForm/panel/accept_all timeout 20\n"
            "frame 1 tap MenuCanvas/BottomMenu/bar/tabs/store timeout 30\n"
            "frame 1 tap MenuCanvas/BottomMenu/bar/tabs/events timeout 30\n",
            900);
    // The tutorials window, the first-impression window, the skip-currency intro, the offers' window
    // (nothing to show yet), the region bar, the region race's three windows (the race opens later),
    // rate-us (which waits for its level), the banner (which waits for its level too), the lucky
    // wheel, idle earning, daily operations, the albums and their packs by wins (which wait for theirs
    // as well) and the battle pass's season end.
    EXPECT_NE(output.find("MenuEnterWindowsQueueController->RequestShow: windows queue of 16 windows ran"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("UIBottomMenuTabsView->ShowUnavailableTooltip: STORE tab is locked: "
                          "Menu/Tabs/LockedByLevel (level 4)"),
              std::string::npos)
        << output;
    EXPECT_NE(
        output.find("UIBottomMenuTabsView->ShowUnavailableTooltip: NONE tab is locked: Menu/Tabs/ComingSoon"),
        std::string::npos)
        << output;
    EXPECT_EQ(output.find("Error"), std::string::npos) << output;
}

}  // namespace
}  // namespace brevok::Menu
