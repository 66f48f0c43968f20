// The rewards popup in the running game, headless and scripted by name: after the first level the
// main menu's development button grants a sample batch and shows it; the popup's double offer is
// paid with a rewarded test ad (or left alone) and the collect button closes it. Only the double
// differs between the two runs, so it must add exactly the sample's currencies once more.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "economy/currencies/CurrencySavesStorage.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

struct Balances {
    double soft = 0.0;
    double hard = 0.0;
    int fragments = 0;
};

Balances RunRewardsPopup(bool takeDouble) {
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream script(folder.Path() / "script.txt");
    script << testing_support::AcceptConsentScript
           << "frame 1 tap MenuCanvas/BattleScreen/dev/win timeout 30\n"
              "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 20\n"
              "frame 1 tap MenuCanvas/MainMenu/dev/rewards timeout 30\n";
    if (takeDouble) {
        script << "frame 1 tap MenuCanvas/Popups/RewardsPopup/panel/double/container/button timeout 20\n";
    }
    // The collect button works once every card is shown and no ad is playing.
    script << "frame 1 tap MenuCanvas/Popups/RewardsPopup/panel/close/button timeout 20\n"
              "frame 1 press MenuCanvas/MainMenu/dev/rewards timeout 20\n";
    script.close();
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + testing_support::GameBinary() +
                                "' --headless --dev-panel --data-dir '" + data.string() +
                                "' --frames 2400 --dt 0.0166 --input-script '" +
                                (folder.Path() / "script.txt").string() + "'";
    const testing_support::ProcessResult run = testing_support::RunCommand(command);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Every tap found its button: the last one is the menu's again, after the popup closed.
    EXPECT_EQ(run.output.find("input script line"), std::string::npos) << run.output;

    platform::SqliteSettingsStore store(data / platform::SqliteSettingsStore::FileName);
    return {Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Soft", 0.0),
            Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Hard", 0.0),
            store.GetInt("skin_fragments_fighter_ranger", 0)};
}

TEST(RewardsPopupScenarioTest, TheDevBatchIsGrantedOnceAndItsDoubleAddsTheCurrenciesAgain) {
    if (testing_support::GameBinary().empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    const Balances plain = RunRewardsPopup(false);
    const Balances doubled = RunRewardsPopup(true);

    EXPECT_FLOAT_EQ(doubled.soft - plain.soft, 100.0f);
    EXPECT_FLOAT_EQ(doubled.hard - plain.hard, 5.0f);
    EXPECT_EQ(plain.fragments, 3);
    EXPECT_EQ(doubled.fragments, 3) << "fragments are not doubled";
}

// The popup's frame with its confetti and flying coins, captured at a fixed frame of a seeded run.
std::string CaptureRewardsPopup(const std::string& seed) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "data");
    std::ofstream(folder.Path() / "script.txt")
        << testing_support::AcceptConsentScript
        << "frame 1 tap MenuCanvas/BattleScreen/dev/win timeout 30\n"
           "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 20\n"
           "frame 1 tap MenuCanvas/MainMenu/dev/rewards timeout 30\n";
    const std::filesystem::path png = folder.Path() / "popup.png";
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 '" + testing_support::GameBinary() + "' --headless --dev-panel --seed " +
        seed + " --data-dir '" + (folder.Path() / "data").string() +
        "' --frames 700 --dt 0.0166 --input-script '" + (folder.Path() / "script.txt").string() +
        "' --screenshot '" + png.string() + "'";
    const testing_support::ProcessResult run = testing_support::RunCommand(command);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream file(png, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(RewardsPopupScenarioTest, TheSameSeedAndFrameTimeDrawTheSamePopupTwice) {
    if (testing_support::GameBinary().empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    const std::string first = CaptureRewardsPopup("7");
    const std::string second = CaptureRewardsPopup("7");
    const std::string other = CaptureRewardsPopup("8");

    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "two runs of seed 7 captured different frames";
    EXPECT_FALSE(first == other) << "the confetti and coins do not follow the seed";
}

}  // namespace
}  // namespace project
