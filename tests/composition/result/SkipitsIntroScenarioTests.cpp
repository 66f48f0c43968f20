// The skip-currency intro in the running game, headless: it is offered on the menu after the first
// battle (the remote level is lowered to 0 here); a claim gives one token, is remembered, and the
// menu goes on (its play button is reached); a double tap on the claim presses nothing beneath it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/currencies/CurrencySavesStorage.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

TEST(SkipitsIntroScenarioTest, AClaimGivesOneTokenIsRememberedAndTheMenuGoesOn) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    struct Case {
        const char* name;
        const char* close;
        float skipits;
        int flag;
    };
    const Case cases[] = {
        {"claimed", "frame 1 tap MenuCanvas/Popups/SkipitsIntroPopup/panel/claim timeout 30\n", 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        const std::filesystem::path data = folder.Path() / "data";
        std::filesystem::create_directories(data);
        const nlohmann::json remote = {
            {"ui", {{"rc_min_app_version", "0.1.0"}, {"ui_show_skipits_intro_from_level", 0}}}};
        std::ofstream(folder.Path() / "remote.json") << remote.dump();
        std::ofstream(folder.Path() / "script.txt")
            << testing_support::AcceptConsentScript
            << "frame 1 tap MenuCanvas/BattleScreen/dev/win timeout 30\n"
            << "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 20\n"
            << c.close << "frame 1 press MenuCanvas/MainMenu/play timeout 20\n";
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + binary +
                                    "' --headless --dev-panel --data-dir '" + data.string() +
                                    "' --frames 1500 --dt 0.0166 --input-script '" +
                                    (folder.Path() / "script.txt").string() + "' --remote-config '" +
                                    (folder.Path() / "remote.json").string() + "'";
        const testing_support::ProcessResult run = testing_support::RunCommand(command);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("input script line"), std::string::npos) << run.output;

        platform::SqliteSettingsStore store(data / platform::SqliteSettingsStore::FileName);
        EXPECT_FLOAT_EQ(Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Skipit", 0.0),
                        c.skipits);
        EXPECT_EQ(store.GetInt("skipits_intro_reward_collected", 0), c.flag);
    }
}

TEST(SkipitsIntroScenarioTest, ADoubleTapOnTheClaimPressesNothingBeneathThePopup) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    const nlohmann::json remote = {
        {"ui", {{"rc_min_app_version", "0.1.0"}, {"ui_show_skipits_intro_from_level", 0}}}};
    std::ofstream(folder.Path() / "remote.json") << remote.dump();
    // The claim's centre (0, -320 of the 1080x1920 canvas) lies on the menu's play button beneath
    // the popup. Right after the claim three more quick taps land there while the popup closes; the
    // play button is pressed (held, never released) only once the popup has gone.
    std::ofstream(folder.Path() / "script.txt")
        << testing_support::AcceptConsentScript << "frame 1 tap MenuCanvas/BattleScreen/dev/win timeout 30\n"
        << "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 20\n"
        << "frame 1 tap MenuCanvas/Popups/SkipitsIntroPopup/panel/claim timeout 30\n"
        << "frame 1 down 0.5 0.3333\nframe 1 up 0.5 0.3333\n"
        << "frame 1 down 0.5 0.3333\nframe 1 up 0.5 0.3333\n"
        << "frame 1 down 0.5 0.3333\nframe 1 up 0.5 0.3333\n"
        << "frame 1 press MenuCanvas/MainMenu/play timeout 20\n";
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 '" + binary + "' --headless --dev-panel --data-dir '" + data.string() +
        "' --frames 1500 --dt 0.0166 --input-script '" + (folder.Path() / "script.txt").string() +
        "' --remote-config '" + (folder.Path() / "remote.json").string() + "'";

    const testing_support::ProcessResult run = testing_support::RunCommand(command);

    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("input script line"), std::string::npos) << run.output;
    // The first level starts by itself; no second battle was asked for.
    std::size_t battles = 0;
    for (std::size_t at = run.output.find("battle requested"); at != std::string::npos;
         at = run.output.find("battle requested", at + 1)) {
        ++battles;
    }
    EXPECT_EQ(battles, 1u) << run.output;
    platform::SqliteSettingsStore store(data / platform::SqliteSettingsStore::FileName);
    EXPECT_FLOAT_EQ(Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Skipit", 0.0), 1.0f)
        << "the claim fired once";
    EXPECT_EQ(store.GetInt("skipits_intro_reward_collected", 0), 1);
}

}  // namespace
}  // namespace project
