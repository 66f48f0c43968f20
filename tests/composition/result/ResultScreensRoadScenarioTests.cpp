// Whole roads in the running game, headless and scripted by name. First: the first level is won, the
// win screen grants the stage's coins, the multiply offer is paid with a rewarded test ad, continue
// returns to the menu, the next level is lost and the lose screen grants its consolation. The soft
// rate and the lose factor come from remote balance pages, so the amounts are known: level 1's stage
// pays twice its rate of 30 with a win multiplier of 3, level 2's rate is 37 with a lose factor of 0.5.
// Every level event carries the campaign's level numbers. Then the first three absolute levels on
// the shipped values alone, where the offer starts at 3.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/currencies/CurrencySavesStorage.h"
#include "platform/store/Base64.h"
#include "platform/store/Gzip.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

std::string Page(const std::string& csv) {
    return platform::Base64::Encode(platform::Gzip::Compress(csv));
}

std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return lines;
}

// An integer parameter as text, "<none>" when the event lacks it.
std::string Number(const nlohmann::json& parameters, const char* key) {
    return parameters.contains(key) ? std::to_string(parameters[key].get<int>()) : "<none>";
}

TEST(ResultScreensRoadScenarioTest, AWinMultipliedByARewardedAdAndALossPayWhatTheirScreensShow) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    const nlohmann::json remote = {
        {"ui", {{"rc_min_app_version", "0.1.0"}, {"ui_level_win_show_multiply_from_level", 0}}},
        {"balance",
         {{"balance_meta_soft_rate", Page("id,value\n1,30\n2,37\n3,40\n")},
          {"balance_meta_level_rewards",
           Page("id,lose_soft_rate_factor,win_reward_multiplier\nmain,0.5,3\n")}}}};
    std::ofstream(folder.Path() / "remote.json") << remote.dump();
    std::ofstream(folder.Path() / "script.txt")
        << testing_support::AcceptConsentScript
        << "frame 1 tap MenuCanvas/BattleScreen/dev/win timeout 30\n"
           "frame 1 tap MenuCanvas/WINScreen/multiply/button timeout 20\n"
           "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 20\n"
           "frame 1 tap MenuCanvas/MainMenu/play timeout 20\n"
           "frame 1 tap MenuCanvas/BattleScreen/dev/lose timeout 30\n"
           "frame 1 tap MenuCanvas/LOSEScreen/panel/continue timeout 20\n"
           "frame 1 press MenuCanvas/MainMenu/play timeout 20\n";

    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 '" + binary + "' --headless --dev-panel --data-dir '" + data.string() +
        "' --frames 3000 --dt 0.0166 --input-script '" + (folder.Path() / "script.txt").string() +
        "' --remote-config '" + (folder.Path() / "remote.json").string() + "'";
    const testing_support::ProcessResult run = testing_support::RunCommand(command);
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    // Every tap found its button: the last one is the menu's play button after the loss.
    EXPECT_EQ(output.find("input script line"), std::string::npos) << output;
    EXPECT_NE(output.find("GameplayController->OnGameStopped: stop 1, absolute level 2"), std::string::npos)
        << output;

    // The store: 100 to start, the base of 60 on the win screen, 60 x 3 more for the ad, 18 after the loss.
    const int base = 60;
    platform::SqliteSettingsStore store(data / platform::SqliteSettingsStore::FileName);
    EXPECT_FLOAT_EQ(Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Soft", 0.0),
                    100.0f + base * (1.0f + 3.0f) + 18.0f);

    // The cloud back end got both battles' level events and the grants in their order.
    std::vector<std::string> sequence;
    std::vector<std::string> skinNames;
    std::vector<std::string> levelNumbers;
    for (const nlohmann::json& line : Lines(data / "analytics_cloud.jsonl")) {
        const std::string name = line.value("name", "");
        const nlohmann::json parameters = line.value("params", nlohmann::json::object());
        if (name == "soft_currency") {
            sequence.push_back(name + " " + parameters.value("item_id", "") + " " +
                               std::to_string(parameters.value("value", 0)));
        }
        if (name == "video_ads_watch") {
            sequence.push_back(name);
        }
        if (name == "level_start" || name == "level_finish" || name == "result_window") {
            std::string entry = name;
            if (parameters.contains("result")) {
                entry += " " + parameters["result"].get<std::string>();
            }
            if (parameters.contains("reward")) {
                entry += " " + parameters["reward"].get<std::string>();
            }
            sequence.push_back(entry);
        }
        if (name == "level_start" || name == "level_finish" || name == "result_window") {
            levelNumbers.push_back(name + " " + Number(parameters, "level_number") + "/" +
                                   Number(parameters, "level_count") + "/" +
                                   Number(parameters, "level_loop"));
        }
        if (name == "level_start" || name == "level_finish") {
            skinNames.push_back(name + " " + parameters.value("skin_name", "<none>"));
        }
    }
    // The rewards shown after the multiply read base x 3, as the screen's cards do.
    const std::vector<std::string> expected = {
        "level_start",          "soft_currency main/win 60",           "level_finish win",
        "video_ads_watch",      "soft_currency main/win/multiply 180", "result_window soft:180/hard:2",
        "level_start",          "soft_currency main/lose 18",          "level_finish lose",
        "result_window soft:18"};
    EXPECT_EQ(sequence, expected) << output;
    // Every level event carries the campaign's common numbers: level, prepared battles, location loop.
    EXPECT_EQ(levelNumbers,
              (std::vector<std::string>{"level_start 1/1/1", "level_finish 1/1/1", "result_window 1/1/1",
                                        "level_start 2/2/1", "level_finish 2/2/1", "result_window 2/2/1"}));
    // Both battles are played with the default skins at their first upgrade level.
    const std::string defaults =
        "building_default_Building:1/fighter_default_Fighter:1/leader_default_Leader:1";
    EXPECT_EQ(skinNames, (std::vector<std::string>{"level_start " + defaults, "level_finish " + defaults,
                                                   "level_start " + defaults, "level_finish " + defaults}));
}

// The road through the first campaign levels on the shipped values alone: the dev button wins each
// battle, continue returns to the menu and its play button starts the next one. The second win
// brings the starter offer's popup to the menu, which is closed for good first.
class ShippedWinRoad {
public:
    // Script lines that win the battles of absolute levels 1 to count, leaving the last win screen up.
    static std::string WinLevels(int count) {
        std::string script = testing_support::AcceptConsentScript;
        for (int level = 1; level <= count; ++level) {
            if (level > 1) {
                script += "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 20\n";
                if (level == 3) {
                    script +=
                        "frame 1 tap MenuCanvas/Popups/UIStarterOfferPopup/panel/close timeout 20\n"
                        "frame 1 tap MenuCanvas/Popups/UIDoNotMissOutPopup/panel/close timeout 20\n";
                }
                script += "frame 1 tap MenuCanvas/MainMenu/play timeout 20\n";
            }
            script += "frame 1 tap MenuCanvas/BattleScreen/dev/win timeout 30\n";
        }
        return script;
    }

    testing_support::ProcessResult Run(const std::string& script, int frames) {
        const std::filesystem::path data = _folder.Path() / "data";
        std::filesystem::create_directories(data);
        std::ofstream(_folder.Path() / "script.txt") << script;
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + testing_support::GameBinary() +
                                    "' --headless --dev-panel --data-dir '" + data.string() + "' --frames " +
                                    std::to_string(frames) + " --dt 0.0166 --input-script '" +
                                    (_folder.Path() / "script.txt").string() + "'";
        return testing_support::RunCommand(command);
    }

    [[nodiscard]] std::filesystem::path Data() const { return _folder.Path() / "data"; }

private:
    testing_support::TempFolder _folder;
};

TEST(ResultScreensRoadScenarioTest, TheShippedMultiplyOfferIsNeverPressableAfterLevelsOneAndTwo) {
    if (testing_support::GameBinary().empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    for (int level : {1, 2}) {
        SCOPED_TRACE("absolute level " + std::to_string(level));
        ShippedWinRoad road;
        // The offer would be pressed the moment it showed; its animation and the continue button's
        // late fade-in are over within the wait.
        const int line = 3 * level + 1;
        const testing_support::ProcessResult run = road.Run(
            ShippedWinRoad::WinLevels(level) + "frame 1 tap MenuCanvas/WINScreen/multiply/button timeout 6\n",
            3000);
        const std::string& output = run.output;

        EXPECT_NE(output.find("GameplayController->OnGameStopped: stop 0, absolute level " +
                              std::to_string(level + 1)),
                  std::string::npos)
            << output;
        EXPECT_EQ(run.exitCode, 1) << output;
        EXPECT_NE(output.find(
                      "input script line " + std::to_string(line) +
                      ": tap 'MenuCanvas/WINScreen/multiply/button': not shown and interactable within 6 s"),
                  std::string::npos)
            << output;
    }
}

TEST(ResultScreensRoadScenarioTest, AtLevelThreeTheShippedOfferShowsAndItsAdAddsWhatItPromised) {
    if (testing_support::GameBinary().empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    ShippedWinRoad road;
    const testing_support::ProcessResult run =
        road.Run(ShippedWinRoad::WinLevels(3) +
                     "frame 1 tap MenuCanvas/WINScreen/multiply/button timeout 20\n"
                     "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 20\n"
                     "frame 1 press MenuCanvas/MainMenu/play timeout 20\n",
                 5000);
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_EQ(output.find("input script line"), std::string::npos) << output;
    EXPECT_NE(output.find("GameplayController->OnGameStopped: stop 0, absolute level 4"), std::string::npos)
        << output;

    // The stage rewards of the three wins, then the one ad and its multiply of the third.
    std::vector<int> wins;
    std::vector<std::string> sequence;
    int multiplied = 0;
    for (const nlohmann::json& line : Lines(road.Data() / "analytics_cloud.jsonl")) {
        const std::string name = line.value("name", "");
        const nlohmann::json parameters = line.value("params", nlohmann::json::object());
        const std::string item = parameters.value("item_id", "");
        if (name == "soft_currency" && item == "main/win") {
            wins.push_back(parameters.value("value", 0));
            sequence.push_back("win");
        }
        if (name == "soft_currency" && item == "main/win/multiply") {
            multiplied = parameters.value("value", 0);
            sequence.push_back("multiply");
        }
        if (name == "video_ads_watch") {
            sequence.push_back("ad");
        }
    }
    ASSERT_EQ(wins.size(), 3u) << output;
    EXPECT_EQ(sequence, (std::vector<std::string>{"win", "win", "win", "ad", "multiply"}));
    // The shipped meta balance multiplies by 3: the button promised 3 x the third stage's soft.
    EXPECT_GT(wins[2], 0);
    EXPECT_EQ(multiplied, 3 * wins[2]);

    platform::SqliteSettingsStore store(road.Data() / platform::SqliteSettingsStore::FileName);
    EXPECT_FLOAT_EQ(Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Soft", 0.0),
                    static_cast<float>(100 + wins[0] + wins[1] + wins[2] + multiplied));
}

}  // namespace
}  // namespace project
