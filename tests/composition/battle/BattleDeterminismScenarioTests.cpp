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

TEST(BattleDeterminismScenarioTest, TheSameSeedAndFrameTimeGiveTheSameBattleTwice) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    std::vector<std::vector<DigestLine>> runs;
    for (int run = 0; run < 2; ++run) {
        testing_support::TempFolder folder;
        const std::filesystem::path data = folder.Path() / "data";
        std::filesystem::create_directories(data);
        std::ofstream(folder.Path() / "script.txt")
            << testing_support::AcceptConsentScript
            << "frame 1 tap MenuCanvas/BattleScreen/dev/autoplay timeout 60\n";
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + binary +
                                    "' --headless --dev-panel --seed 2024 --dt 0.0166667 --data-dir '" +
                                    data.string() + "' --frames 5400 --input-script '" +
                                    (folder.Path() / "script.txt").string() + "'";
        const testing_support::ProcessResult result = testing_support::RunCommand(command);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        // A battle still running when the run ends logs a last line whose frame count depends on the
        // start-up's wall time; the checkpoints and stops before it are compared.
        std::vector<DigestLine> lines = DigestLines(result.output);
        std::erase_if(lines, [](const DigestLine& line) { return line.text.ends_with("still running"); });
        runs.push_back(std::move(lines));
        ASSERT_FALSE(runs.back().empty()) << result.output;
        EXPECT_GT(runs.back().front().fighters, 0) << runs.back().front().text;
        EXPECT_GT(runs.back().back().captures, 0) << runs.back().back().text;
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (std::size_t i = 0; i < runs[0].size(); ++i) {
        EXPECT_EQ(runs[0][i].text, runs[1][i].text) << "battle " << i + 1;
    }
}

}  // namespace
}  // namespace project
