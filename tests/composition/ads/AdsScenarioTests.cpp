// A rewarded test ad as a headless development run meets it: the built game with the developer
// tools (their buttons, as there is no window for the panel), consent accepted by name, the
// rewarded button tapped as soon as an ad is ready; then the back ends' JSON-lines files.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

class AdsScenarioTest : public ::testing::Test {
protected:
    // A skip here also keeps the test body from running, so the tests can rely on _binary being
    // set. The script answers both consent windows before it taps the rewarded button.
    void SetUp() override {
        _binary = testing_support::GameBinary();
        if (_binary.empty()) {
            GTEST_SKIP() << "no brevok binary beside the tests";
        }
        _data = _folder.Path() / "data";
        std::filesystem::create_directories(_data);
        // The stream is a temporary, closed at the end of the statement, so the script is
        // completely written before a game process reads it.
        std::ofstream(_folder.Path() / "script.txt")
            << "frame 1 tap GdprCanvas/GDPRWindow/panel/accept timeout 20\n"
               "frame 1 tap ConsentFormCanvas/ConsentForm/panel/accept_all timeout 20\n"
               "frame 1 tap AdsDevCanvas/AdsDevButtons/rewarded timeout 20\n";
    }

    // mode: "--headless" or "" (the window, drawn offscreen where there is no display).
    int Run(std::string& output, const std::string& mode = "--headless", int frames = 900) {
        // Frames times dt gives the game time covered: 900 frames at 0.02 are 18 seconds, and 450
        // are 9. The paths are quoted for the shell, and the leak check is turned off so that it
        // cannot change the exit code.
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy '" + _binary + "' " +
                                    mode + " --dev-panel --data-dir '" + _data.string() + "' --frames " +
                                    std::to_string(frames) + " --dt 0.02 --input-script '" +
                                    (_folder.Path() / "script.txt").string() + "'";
        const testing_support::ProcessResult run = testing_support::RunCommand(command);
        // The output is appended, not replaced, so a string passed to two runs would hold the text
        // of both.
        output += run.output;
        return run.exitCode;
    }

    // A file that does not exist gives an empty list, so a back end that wrote nothing shows up as
    // a failed expectation. Parsing is told not to throw, and a line that is not JSON is stored as
    // a discarded value.
    std::vector<nlohmann::json> Lines(const std::string& file) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(_data / file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
        }
        return lines;
    }

    testing_support::TempFolder _folder;
    std::filesystem::path _data;
    std::string _binary;
};

TEST_F(AdsScenarioTest, ARewardedTestAdFromTheDeveloperToolsReachesTheAnalyticsBackEnds) {
    std::string output;
    ASSERT_EQ(Run(output), 0) << output;

    EXPECT_NE(output.find("AdsTestAds->SetResult: rewarded: granted"), std::string::npos) << output;
    std::vector<std::string> statuses;
    bool impression = false;
    for (const nlohmann::json& line : Lines("analytics_cloud.jsonl")) {
        const std::string name = line.value("name", "");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (name.rfind("video_ads_", 0) == 0) {
            EXPECT_EQ(line["params"].value("placement", ""), "dev/rewarded");
            EXPECT_EQ(line["params"].value("ad_type", ""), "rewarded");
            // Name and result are joined in file order, for example "video_ads_started:start", so
            // the comparison below checks the order of the events and that there are no others
            // with the prefix.
            statuses.push_back(name + ":" + line["params"].value("result", ""));
        }
        impression = impression || name == "ad_impression";
    }
    EXPECT_EQ(statuses, (std::vector<std::string>{"video_ads_available:success", "video_ads_started:start",
                                                  "video_ads_watch:watched"}));
    EXPECT_TRUE(impression) << "the cloud back end got the ad revenue";
    bool attributionRevenue = false;
    for (const nlohmann::json& line : Lines("analytics_attribution.jsonl")) {
        // The search runs over the line's serialized text, so the quoted placement is found under
        // whatever key or depth the back end writes it.
        attributionRevenue = attributionRevenue || line.dump().find("\"dev/rewarded\"") != std::string::npos;
    }
    EXPECT_TRUE(attributionRevenue) << "the attribution back end got the ad revenue";
    bool rewarded = false;
    for (const nlohmann::json& line : Lines("ads_mediation.jsonl")) {
        rewarded = rewarded || line.value("type", "") == "reward_received";
    }
    EXPECT_TRUE(rewarded);
}

TEST_F(AdsScenarioTest, InTheWindowTheTestAdRewardsWhenFinishedAndNotWhenClosedEarly) {
    // button is the last part of the tapped path, and result is the text the log must show after
    // SetResult.
    struct Case {
        const char* button;
        const char* result;
    };
    for (const Case& c : {Case{"finish", "rewarded: granted"}, Case{"close", "rewarded: not granted"}}) {
        SCOPED_TRACE(c.button);
        // Each case starts with an empty data folder, so nothing the first run saved there can
        // affect the second.
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
        // Opening the file truncates it, which replaces the script from SetUp. The added fourth
        // line taps the ad's own button, such as TestAdCanvas/TestAd/panel/finish.
        std::ofstream(_folder.Path() / "script.txt")
            << "frame 1 tap GdprCanvas/GDPRWindow/panel/accept timeout 20\n"
               "frame 1 tap ConsentFormCanvas/ConsentForm/panel/accept_all timeout 20\n"
               "frame 1 tap AdsDevCanvas/AdsDevButtons/rewarded timeout 20\n"
               "frame 1 tap TestAdCanvas/TestAd/panel/"
            << c.button << " timeout 20\n";
        std::string output;

        ASSERT_EQ(Run(output, "", 450), 0) << output;

        // The newline in the searched text makes the result the end of its log line.
        EXPECT_NE(output.find(std::string("AdsTestAds->SetResult: ") + c.result + "\n"), std::string::npos)
            << output;
    }
}

}  // namespace
}  // namespace project
