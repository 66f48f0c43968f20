// The same seed and frame time give the same battle twice: the running game, headless, plays its
// first battle with the player's side on the development autoplay, and the battle's state digest
// (folded after every frame of the battle) is logged at checkpoints and when it stops. Two runs must
// log the same digests; the battle must really be played (fighters sent, buildings captured). Only the two
// runs are compared, never fixed values, so the battle's course may change with the game's rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "composition/support/FirstBattleScript.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

struct DigestLine {
    std::string text;
    int fighters = 0;
    int captures = 0;
};

std::vector<DigestLine> DigestLines(const std::string& output) {
    static const std::regex line(
        R"(BattleStateDigest->\w+: battle \d+ digest [0-9a-f]{16} over \d+ frames, (\d+) fighters, (\d+) captures, [^\n]*)");
    std::vector<DigestLine> lines;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it) {
        lines.push_back({it->str(), std::stoi((*it)[1].str()), std::stoi((*it)[2].str())});
    }
    return lines;
}

// Runs the game twice with the same seed and frame time and returns each run's digest lines, but
// for the last line of a battle still running when the run ends, whose frame count depends on the
// start-up's wall time.
std::vector<std::vector<DigestLine>> RunTwice(const std::string& binary, const std::string& script,
                                              int frames) {
    std::vector<std::vector<DigestLine>> runs;
    for (int run = 0; run < 2; ++run) {
        testing_support::TempFolder folder;
        const std::filesystem::path data = folder.Path() / "data";
        std::filesystem::create_directories(data);
        std::ofstream(folder.Path() / "script.txt") << testing_support::AcceptConsentScript << script;
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + binary +
                                    "' --headless --dev-panel --seed 2024 --dt 0.0166667 --data-dir '" +
                                    data.string() + "' --frames " + std::to_string(frames) +
                                    " --input-script '" + (folder.Path() / "script.txt").string() + "'";
        const testing_support::ProcessResult result = testing_support::RunCommand(command);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        std::vector<DigestLine> lines = DigestLines(result.output);
        std::erase_if(lines, [](const DigestLine& line) { return line.text.ends_with("still running"); });
        EXPECT_FALSE(lines.empty()) << result.output;
        runs.push_back(std::move(lines));
    }
    return runs;
}

void ExpectSameLines(const std::vector<std::vector<DigestLine>>& runs) {
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (std::size_t i = 0; i < runs[0].size(); ++i) {
        EXPECT_EQ(runs[0][i].text, runs[1][i].text) << "line " << i + 1;
    }
}

// Every side on the development autoplay: a short battle that ends in a capture.
TEST(BattleDeterminismScenarioTest, TheSameSeedAndFrameTimeGiveTheSameBattleTwice) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    const auto runs = RunTwice(binary, "frame 1 tap MenuCanvas/BattleScreen/dev/autoplay timeout 60\n", 5400);
    for (const auto& lines : runs) {
        ASSERT_FALSE(lines.empty());
        EXPECT_GT(lines.front().fighters, 0) << lines.front().text;
        EXPECT_GT(lines.back().captures, 0) << lines.back().text;
    }
    ExpectSameLines(runs);
}

// A long battle, compared at its checkpoints, which drifted when production and the bots' decisions
// counted float time since the app started: the player follows the first battle's teacher through
// two steps and then leaves it standing against the stage's bot (the tutorial's bot is too weak to
// play on its own against an idle player).
TEST(BattleDeterminismScenarioTest, ALongBattleOfTheBotRepeatsAtEveryCheckpoint) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    const auto runs = RunTwice(binary, testing_support::FirstBattleScript().FollowSteps(2), 5400);
    for (const auto& lines : runs) {
        ASSERT_GE(lines.size(), 3u);
        EXPECT_GT(lines.back().fighters, 0) << lines.back().text;
    }
    ExpectSameLines(runs);
}

}  // namespace
}  // namespace project
