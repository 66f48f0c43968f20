// The running game's developer tools, headless and scripted: with the panel, the VISUAL tab's pages
// are pressed by name, the log-level module applies its level, and every battle the battle screen's
// autoplay plays becomes a row of the data folder's autoplay_battles.csv under one header. Without
// the panel there is no log-level module and no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

// Cells are split at every comma with no handling of quotes, so a quoted comma would start a new
// cell. A file that cannot be opened gives no rows, and an empty line gives a row without cells.
std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(stream, line);) {
        std::vector<std::string> cells;
        std::stringstream cellStream(line);
        for (std::string cell; std::getline(cellStream, cell, ',');) {
            cells.push_back(cell);
        }
        // getline yields no cell after a final comma. "a,b," would read as two cells, so the
        // third, empty one is added here to keep the column count right.
        if (!line.empty() && line.back() == ',') {
            cells.emplace_back();
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The consent steps come before the caller's script, since both go into one file. At this frame
// time the 3000 frames cover about 50 seconds, and 2>&1 folds the error stream into the output the
// tests search.
testing_support::ProcessResult RunGame(const std::string& binary, const std::filesystem::path& folder,
                                       const std::string& script, bool devPanel) {
    std::ofstream(folder / "script.txt") << testing_support::AcceptConsentScript << script;
    return testing_support::RunCommand(
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy '" + binary + "' --headless" +
        (devPanel ? " --dev-panel" : "") + " --seed 2024 --data-dir '" + (folder / "data").string() +
        "' --frames 3000 --dt 0.0166667 --input-script '" + (folder / "script.txt").string() + "' 2>&1");
}

TEST(AutoplayBattleStatsScenarioTest, TwoAutoplayedBattlesBecomeTwoRowsUnderOneHeader) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "data");

    // Autoplay is tapped only once. The second battle is started from the main menu's play button
    // and is expected to be played by autoplay as well.
    const testing_support::ProcessResult run =
        RunGame(binary, folder.Path(),
                "frame 1 devtool VISUAL/Arrows/Show input arrows\n"
                "frame 1 devtool VISUAL/Tutor/Show tutor hand\n"
                "frame 1 devtool VISUAL/Canvases/HIDE\n"
                "frame 1 tap MenuCanvas/BattleScreen/dev/autoplay timeout 30\n"
                "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 60\n"
                "frame 1 tap MenuCanvas/MainMenu/play timeout 20\n"
                "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 60\n",
                true);

    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("DebugLogsController->SetLogsLevel: log level Log"), std::string::npos);
    const auto rows = ReadCsv(folder.Path() / "data" / "autoplay_battles.csv");
    // One header and two battles make three rows. This has to be an ASSERT, because the lines
    // below index into rows.
    ASSERT_EQ(rows.size(), 3u) << run.output;
    EXPECT_EQ(rows[0].size(), 97u);
    EXPECT_EQ(rows[0][0], "Id");
    // Counting starts at 1 to pass over the header, so row 1 must hold id 1 and level 1, and row 2
    // id 2 and level 2.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string>& row = rows[i];
        // The width is asserted before single cells are read, so the indexes up to 19 are within
        // the row.
        ASSERT_EQ(row.size(), 97u) << i;
        EXPECT_EQ(row[0], std::to_string(i)) << "the battles' ids";
        EXPECT_EQ(row[1], std::to_string(i)) << "the levels played";
        EXPECT_EQ(row[4], "Win");
        EXPECT_EQ(row[9], "1") << "the player's place";
        EXPECT_FALSE(row[15].empty()) << "the player's building skin";
        EXPECT_NE(row[19], "0") << "the player's fighters";
    }
}

TEST(AutoplayBattleStatsScenarioTest, WithoutThePanelThereIsNoLogLevelModuleAndNoStatisticsFile) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "data");

    // The script adds nothing to the consent steps, and the seed and frame count match the other
    // test's.
    const testing_support::ProcessResult run = RunGame(binary, folder.Path(), "", false);

    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The test with the panel finds this same name in its output, so its absence here is down to
    // the missing panel and not to a changed log text.
    EXPECT_EQ(run.output.find("DebugLogsController"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data" / "autoplay_battles.csv"));
}

}  // namespace
}  // namespace project
