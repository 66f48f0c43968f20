// The pack groups in the running game, headless and scripted by name, with the store unlocked from
// the first level: the Soft counter's "+" opens the store at the coin packs, a coin pack the player
// cannot pay for spends nothing and brings the gem packs into view, and a gem pack is refused by the
// stand-in purchases facade and changes nothing. Every store template builds without a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "economy/currencies/CurrencySavesStorage.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

constexpr const char* Content = "MenuCanvas/StoreScreen/scroll/viewport/content/";

struct StoreRun {
    testing_support::ProcessResult process;
    double hard = 0.0;
    double soft = 0.0;
    std::string analytics;
};

// The store taps wait at fixed frames until the store has opened and the scroll to Hard has ended.
StoreRun RunGame(bool visitStore) {
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(folder.Path() / "remote.json")
        << R"({"ui": {"rc_min_app_version": "0.1.0", "ui_show_menu_navigation_from_level": 1,)"
           R"( "ui_unlock_menu_store_from_level": 1}})";
    std::ofstream script(folder.Path() / "script.txt");
    script << testing_support::AcceptConsentScript
           << "frame 1 tap MenuCanvas/BattleScreen/dev/win timeout 30\n"
              "frame 1 tap MenuCanvas/WINScreen/continue/button timeout 20\n";
    if (visitStore) {
        script << "frame 1 tap MenuCanvas/MainMenu/top_bar/currencies/soft/plus timeout 30\n"
               << "frame 1200 tap " << Content << "Soft/items/soft_pack_1/buy timeout 20\n"
               << "frame 1500 tap " << Content << "Hard/items/hard_pack_2/buy timeout 20\n";
    }
    script.close();
    StoreRun run;
    run.process = testing_support::RunCommand(
        "ASAN_OPTIONS=detect_leaks=0 '" + testing_support::GameBinary() +
        "' --headless --dev-panel --seed 7" + " --data-dir '" + data.string() + "' --remote-config '" +
        (folder.Path() / "remote.json").string() + "' --frames 1800 --dt 0.0166 --input-script '" +
        (folder.Path() / "script.txt").string() + "'");
    platform::SqliteSettingsStore store(data / platform::SqliteSettingsStore::FileName);
    run.hard = Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Hard", 0.0);
    run.soft = Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Soft", 0.0);
    std::ifstream analytics(data / "analytics_cloud.jsonl");
    run.analytics.assign(std::istreambuf_iterator<char>(analytics), std::istreambuf_iterator<char>());
    return run;
}

TEST(StorePacksScenarioTest, AShortCoinPackAndAGemPackWhosePurchaseSheetIsLeftUnansweredChangeNothing) {
    if (testing_support::GameBinary().empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    const StoreRun plain = RunGame(false);
    const StoreRun store = RunGame(true);

    ASSERT_EQ(store.process.exitCode, 0) << store.process.output;
    // Every tap found its button: the gem pack was in view once the shortage had scrolled to it.
    EXPECT_EQ(store.process.output.find("input script line"), std::string::npos) << store.process.output;
    EXPECT_NE(store.process.output.find("IAPManager->InitializePurchase: productId='brevok.hard_500'"),
              std::string::npos);
    EXPECT_EQ(store.process.output.find("ui/store/"), std::string::npos) << "a store template has a problem";
    EXPECT_LT(plain.hard, 20.0) << "the coin pack must be out of reach for this run to mean something";
    EXPECT_EQ(store.hard, plain.hard);
    EXPECT_EQ(store.soft, plain.soft);
    EXPECT_EQ(store.analytics.find("shop_buy"), std::string::npos);
}

}  // namespace
}  // namespace project
