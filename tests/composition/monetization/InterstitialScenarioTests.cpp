// The interstitial after a level as a player meets it: the built game run headless, consent, the
// developer win and continue, on remote ads pages that show a rewarded pre-ad popup from level 2
// with no cooldown; with no-ads bought the same road shows nothing and grants nothing.
#include <gtest/gtest.h>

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

// Runs the game binary twice in a child process, without and with the no-ads purchase, and judges
// each run by its log, its analytics file and its saved balance. Page packs a CSV table with gzip
// and then Base64 for the remote config. ReadFile and CountOf turn the analytics file into counts
// of text fragments. The save folder has to be prepared before the game starts, and is read back
// after it has exited.
std::string Page(const std::string& csv) {
    return platform::Base64::Encode(platform::Gzip::Compress(csv));
}

// A file that cannot be opened gives an empty string, so a missing analytics file shows up as
// counts of zero.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(InterstitialScenarioTest, ContinuingAfterAWinShowsTheRewardedAdBeforeTheMenuUnlessNoAdsIsBought) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds ? "no-ads bought" : "ads on");
        // A folder per pass, so the second run starts without the first one's saves and consent.
        testing_support::TempFolder folder;
        const std::filesystem::path data = folder.Path() / "data";
        std::filesystem::create_directories(data);
        if (noAds) {
            // The purchase is planted in the save file the game will open. The store lives in this
            // block alone, so it is closed before the process starts.
            platform::SqliteSettingsStore store(data / platform::SqliteSettingsStore::FileName);
            store.SetInt("adsBought", 1);
            store.Save();
        }
        // The stream is a temporary: it is flushed and closed at the end of the statement, before
        // the game reads the script.
        std::ofstream(folder.Path() / "script.txt")
            << "frame 1 tap GdprCanvas/GDPRWindow/panel/accept timeout 30\n"
               "frame 1 tap ConsentFormCanvas/ConsentForm/panel/accept_all timeout 30\n"
               "frame 1 tap MenuCanvas/BattleScreen/dev/win timeout 30\n"
               "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 30\n";
        // A braced pair whose first item is a string becomes a key and its value. The interstitial
        // starts at level 2, which the single win reaches, while the banner's level 5 stays out of
        // reach.
        const nlohmann::json remote = {
            {"balance",
             {{"balance_ads_configs",
               Page("id,banner.is_enabled,banner.show_from_level,interstitial.is_enabled,"
                    "interstitial.show_from_level,interstitial.cooldown,interstitial.requests_count\n"
                    "main,true,5,true,2,0,1\n")},
              {"balance_ads_loading_screen", Page("id,mode,cooldown,soft_rate_factor\nmain,REWARDED,1.0,0.5\n")}}}};
        std::ofstream(folder.Path() / "remote.json") << remote.dump();

        // Leak detection is off so that a leak report cannot change the exit code. 1200 frames of
        // 0.0166 s make about 19.9 s of game time.
        const testing_support::ProcessResult run = testing_support::RunCommand(
            "ASAN_OPTIONS=detect_leaks=0 '" + binary + "' --headless --dev-panel --seed 7 --data-dir '" +
            data.string() + "' --frames 1200 --dt 0.0166 --input-script '" +
            (folder.Path() / "script.txt").string() + "' --remote-config '" + (folder.Path() / "remote.json").string() +
            "'");
        const std::string& output = run.output;
        ASSERT_EQ(run.exitCode, 0) << output;
        // A script step that fails is logged with this prefix, so its absence means no tap was
        // reported as failed.
        EXPECT_EQ(output.find("input script line"), std::string::npos) << output;

        const std::size_t shown = output.find("AdsController->ShowInterstitial: Start: inGamePlacement=[win_continue]");
        const std::size_t menu = output.find("MenuEnterWindowsQueueController->RequestShow");
        ASSERT_NE(menu, std::string::npos) << output;
        const std::string analytics = ReadFile(data / "analytics_cloud.jsonl");
        // Opened after the process has ended, so it sees the final balance.
        platform::SqliteSettingsStore store(data / platform::SqliteSettingsStore::FileName);
        const double soft = Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Soft", 0.0);
        if (noAds) {
            EXPECT_EQ(shown, std::string::npos) << output;
            // The starting 100 plus 40 for the win, with nothing added for an ad.
            EXPECT_EQ(soft, 140.0);
            EXPECT_EQ(CountOf(analytics, "rewarded_interstitial_loading"), 0);
        } else {
            ASSERT_NE(shown, std::string::npos) << output;
            EXPECT_LT(shown, menu) << "the menu opens after the ad";
            // rfind looks backwards from the ad's start for the nearest mute. Without one it
            // returns npos, the largest value, and the comparison fails.
            EXPECT_LT(output.rfind("every playlist muted", shown), shown) << "music off for the ad";
            EXPECT_GT(soft, 140.0);
            // The expected grant is derived from the balance: at 160 the event would read value
            // 20, the part above 140, and earned 60, the part above the starting 100.
            const std::string granted = "\"value\":" + std::to_string(static_cast<int>(soft - 140.0)) +
                                        ",\"earned\":" + std::to_string(static_cast<int>(soft - 100.0)) +
                                        ",\"spent\":0,\"item_id\":\"interstitial\",\"screen_id\":\"rewarded_"
                                        "interstitial_loading\"";
            EXPECT_EQ(CountOf(analytics, granted), 1) << analytics;
            EXPECT_EQ(CountOf(analytics, "\"name\":\"video_ads_watch\",\"params\":{\"ad_type\":\"interstitial\""), 1);
        }
        // Every event with the common parameters carries the flag.
        EXPECT_EQ(CountOf(analytics, "\"no_ads\":"), CountOf(analytics, "\"is_tester\":\"false\""));
        // Looks for the value that would be wrong in this pass: "False" after the purchase, "True"
        // without it.
        EXPECT_EQ(CountOf(analytics, noAds ? "\"no_ads\":\"False\"" : "\"no_ads\":\"True\""), 0);
    }
}

}  // namespace
}  // namespace project
