// Input scripts press the developer panel's page buttons in a headless run, where the panel is
// laid out but never drawn: the menu page's ERROR button opens the error popup, whose OK the
// script then taps; a button no page has ends the run with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

TEST(DevToolScriptScenarioTest, AScriptPressesAPageButtonHeadless) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    struct Case {
        const char* name;
        const char* steps;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"pressed",
         "frame 1 devtool APP/Menu/ERROR\nframe 1 tap MenuCanvas/Popups/ErrorPopup/panel/ok timeout 10\n", 0,
         nullptr},
        {"no such button", "frame 1 devtool APP/Menu/NOPE timeout 1\n", 1,
         "devtool 'APP/Menu/NOPE': not shown and interactable within 1 s (not found: no button 'NOPE' on "
         "page "
         "'Menu')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        const std::filesystem::path data = folder.Path() / "data";
        std::filesystem::create_directories(data);
        std::ofstream(folder.Path() / "remote.json")
            << nlohmann::json{{"ui", {{"rc_min_app_version", "0.1.0"}}}}.dump();
        // The battle screen's button first: from then on the menu's canvas and its popups are there.
        std::ofstream(folder.Path() / "script.txt")
            << testing_support::AcceptConsentScript
            << "frame 1 tap MenuCanvas/BattleScreen/dev/win timeout 30\n"
            << c.steps;
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + binary +
                                    "' --headless --dev-panel --data-dir '" + data.string() +
                                    "' --frames 1200 --dt 0.0166 --input-script '" +
                                    (folder.Path() / "script.txt").string() + "' --remote-config '" +
                                    (folder.Path() / "remote.json").string() + "'";
        const testing_support::ProcessResult run = testing_support::RunCommand(command);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        if (c.message == nullptr) {
            EXPECT_EQ(run.output.find("input script line"), std::string::npos) << run.output;
        } else {
            EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        }
    }
}

}  // namespace
}  // namespace project
