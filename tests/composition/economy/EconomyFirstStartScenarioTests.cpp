// The economy in the built game: a first headless start (consent accepted by the input script)
// leaves every saved currency's default, the restored skin selection and no content warnings of the
// economy's configs in the store and the log.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <sqlite3.h>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

// Reads the whole settings table into memory. If the file cannot be opened or the query fails, the
// map is empty, and the caller's checks for single keys report it.
std::map<std::string, std::string> ReadSettings(const std::filesystem::path& file) {
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    // Read-only mode does not create a missing file, so a game that saved nothing is not hidden by
    // a new, empty database.
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        return values;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            // The text pointers are valid only until the next step, so they are copied into
            // strings at once. A NULL column becomes an empty string, as std::string must not be
            // built from null.
            values[key != nullptr ? key : ""] = value != nullptr ? value : "";
        }
    }
    // The statement must be finalized before the connection can close. Finalizing null after a
    // failed prepare does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return values;
}

TEST(EconomyFirstStartScenarioTest, TheCurrenciesDefaultsAreSavedAfterAFirstStart) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(folder.Path() / "script.txt") << testing_support::AcceptConsentScript;
    // 240 frames at 0.05 give the game 12 seconds of its own time to pass the consent steps and
    // save.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + binary +
                                "' --headless --frames 240 --dt 0.05 --data-dir '" + data.string() +
                                "' --input-script '" + (folder.Path() / "script.txt").string() + "'";
    const testing_support::ProcessResult run = testing_support::RunCommand(command);
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;

    // The database is read only after the game process has ended.
    const auto settings = ReadSettings(data / "settings.db");

    const std::pair<const char*, const char*> defaults[] = {
        {"Currency_Soft", "100.0"},     {"Currency_Hard", "10.0"},      {"Currency_Skipit", "0.0"},
        {"Currency_Supply", "0.0"},     {"Currency_Wheel_Spin", "1.0"}, {"Currency_PvpScores", "0.0"},
        {"Currency_album_stars", "0.0"}};
    for (const auto& [key, value] : defaults) {
        // Stops here when a key is missing, because at() below would throw; the game's output is
        // added to explain why.
        ASSERT_TRUE(settings.contains(key)) << key << "\n" << output;
        // Compared as numbers, so 100 and 100.0 count as the same saved value.
        EXPECT_EQ(std::stod(settings.at(key)), std::stod(value)) << key;
    }
    // The instant claims' stock, filled at the first start.
    ASSERT_TRUE(settings.contains("Currency_IdleEarning_InstantReward")) << output;
    EXPECT_EQ(std::stod(settings.at("Currency_IdleEarning_InstantReward")), 3.0);
    EXPECT_TRUE(settings.contains("current_skin"));
    EXPECT_TRUE(settings.contains("store.extra_items.state"));
    for (const char* config :
         {"currencies.json", "skins.json", "store_items.json", "extra_items.json", "bonuses.json",
          "skin_rarity_styles.json", "inventory.json", "skin_upgrades.json"}) {
        // A config counts as reported when its name is followed by a colon, as in "skins.json:"; a
        // plain mention of the name passes.
        EXPECT_EQ(output.find(std::string(config) + ":"), std::string::npos) << config << "\n" << output;
    }
}

}  // namespace
}  // namespace project
