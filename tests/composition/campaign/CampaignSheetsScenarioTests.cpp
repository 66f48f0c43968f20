// The campaign and meta sheets in the running game: a first start, headless, whose remote
// configuration delivers a soft-rate page; the page lands in the data folder's balance cache and the
// meta balance pays by it. Then fetched stage-reward pages that are broken or hostile: each is refused
// alone and the first win pays the shipped reward.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/currencies/CurrencySavesStorage.h"
#include "platform/store/Base64.h"
#include "platform/store/Gzip.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

// Starts the built game with a remote configuration file and then checks what the run left behind:
// its log, the balance cache and the saved currencies. Both tests prepare a temporary folder with
// an input script and a remote.json, run the game to its end and inspect the results afterwards. A
// balance page travels as CSV text that is gzipped and then base64 encoded, and the game has to
// undo both steps. Read returns a file's raw bytes, so a cached page can be compared with the text
// that was sent.
std::string Read(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST(CampaignSheetsScenarioTest, ARemoteSoftRatePageIsCachedAndPaysInTheRunningGame) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(folder.Path() / "script.txt") << testing_support::AcceptConsentScript;
    // Two breakpoints, 77 from level 1 and 99 from level 10. The same string is later the expected
    // content of the cache file, so it must stay exactly as the game would write it, final newline
    // included.
    const std::string page = "id,value\n1,77\n10,99\n";
    // Compression comes first and encoding second, because gzip output is binary and JSON strings
    // need text.
    const nlohmann::json remote = {
        {"ui", {{"rc_min_app_version", "0.1.0"}}},
        {"balance", {{"balance_meta_soft_rate", platform::Base64::Encode(platform::Gzip::Compress(page))}}}};
    std::ofstream(folder.Path() / "remote.json") << remote.dump();

    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + binary + "' --headless --data-dir '" +
                                data.string() + "' --frames 600 --input-script '" +
                                (folder.Path() / "script.txt").string() + "' --remote-config '" +
                                (folder.Path() / "remote.json").string() + "'";
    const testing_support::ProcessResult run = testing_support::RunCommand(command);
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;

    // Compares the decoded page byte for byte, so a change in line endings or a lost last newline
    // would fail it.
    EXPECT_EQ(Read(data / "balance" / "meta" / "soft_rate.csv"), page);
    // The remote file carries no page for this sheet, yet it is expected in the cache too, so the
    // cache holds more than the fetched page.
    EXPECT_TRUE(std::filesystem::exists(data / "balance" / "campaign" / "linear_stages.csv"));
    // Ties the log to the page sent: its two rows are the 2 breakpoints, and the row "1,77" is
    // what level 1 pays.
    EXPECT_NE(
        output.find(
            "BaseMetaSheetParsingProcessor->ParseSoftRate: soft rate from 2 breakpoints, level 1 pays 77"),
        std::string::npos)
        << output;
    EXPECT_NE(output.find("BaseCampaignSheetParsingProcessor->TryProcess: linear funnel of 30 levels"),
              std::string::npos);
    EXPECT_EQ(output.find("BaseCampaignSheetParsingProcessor->CheckFunnels"), std::string::npos) << output;
}

// One refused page: name labels the failures, text is placed in the remote file as it stands, and
// logged is a part of the message the game must print. Only text owns its characters, because one
// of the pages is built at run time.
struct BadRewardsPage {
    const char* name;
    std::string text;
    const char* logged;
};

// Level 1's stage grants its shipped "level_complete" set: twice the soft rate of 20 and 2 Hard.
TEST(CampaignSheetsScenarioTest, ABadRemoteStageRewardsPageIsRefusedAndTheWinPaysTheShippedReward) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    const std::string header = "id,rewards[0].reward.type,rewards[0].reward.id,rewards[0].reward.amount\n";
    // The two pages fail at different stages. The first cannot be decoded at all; the second
    // decodes and parses, but its amount of -500 falls outside 0 .. 1000000. The message says row
    // 2 because the header counts as row 1.
    const BadRewardsPage cases[] = {
        {"not base64", "%%% not base64 %%%",
         "CsvSheetsParserService->TryWritePage: page 'stage_rewards' with key "
         "'balance_campaign_stage_rewards' "
         "refused: the page text is not base64"},
        {"a negative amount",
         platform::Base64::Encode(platform::Gzip::Compress(header + "level_complete,CURRENCY,Soft,-500\n")),
         "row 2 column 'rewards[0].reward.amount': -500 is outside 0 .. 1000000"},
    };
    for (const BadRewardsPage& c : cases) {
        // A new folder for each case means no saves or cached pages carry over, so the win is the
        // first one in both runs and the expected balances are the same.
        testing_support::TempFolder folder;
        const std::filesystem::path data = folder.Path() / "data";
        std::filesystem::create_directories(data);
        // The battle is won through the development button, which is why this command passes
        // --dev-panel, and the win screen is then left through its continue button.
        std::ofstream(folder.Path() / "script.txt")
            << testing_support::AcceptConsentScript
            << "frame 1 tap MenuCanvas/BattleScreen/dev/win timeout 30\n"
            << "frame 1 press MenuCanvas/WINScreen/continue/button timeout 20\n";
        const nlohmann::json remote = {{"ui", {{"rc_min_app_version", "0.1.0"}}},
                                       {"balance", {{"balance_campaign_stage_rewards", c.text}}}};
        std::ofstream(folder.Path() / "remote.json") << remote.dump();

        // 2400 frames of 0.0166 s are about 40 s of game time for the consent, the battle and the
        // win screen.
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + binary +
                                    "' --headless --dev-panel --data-dir '" + data.string() +
                                    "' --frames 2400 --dt 0.0166 --input-script '" +
                                    (folder.Path() / "script.txt").string() + "' --remote-config '" +
                                    (folder.Path() / "remote.json").string() + "'";
        const testing_support::ProcessResult run = testing_support::RunCommand(command);
        const std::string& output = run.output;
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << output;
        EXPECT_EQ(output.find("input script line"), std::string::npos) << c.name << "\n" << output;

        EXPECT_NE(output.find(c.logged), std::string::npos) << c.name << "\n" << output;
        // Opened after the game process has ended, so the values read are those it left on disk.
        platform::SqliteSettingsStore store(data / platform::SqliteSettingsStore::FileName);
        using Quenby::Currencies::CurrencySavesStorage;
        // The reward adds 2 * 20 = 40 to the 100 held besides it, giving 140. Had the page with
        // -500 been applied, the sum would differ. Whole numbers of this size are exact in a
        // double, so plain equality works.
        EXPECT_EQ(CurrencySavesStorage::ReadSaved(store, "Currency_Soft", 0.0), 100.0 + 40.0) << c.name;
        // Looks at the running total of Hard earned, not the balance, so the 2 from the reward can
        // be checked without knowing what the player held before.
        EXPECT_EQ(CurrencySavesStorage::ReadSaved(store, "Currency_Hard_total_earned", 0.0), 2.0) << c.name;
    }
}

}  // namespace
}  // namespace project
