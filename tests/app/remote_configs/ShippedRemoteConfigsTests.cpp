/*
 * Checks the remote config asset that ships with the game against the code that depends on it. The
 * fixture loads the real asset from the assets folder, and each test then reads the same loaded
 * object. The tests compare it with a catalogue of expected keys and kinds, with the version of
 * this build, and with the balance CSV files that its pages are packed from. A failure therefore
 * often means that shipped data and code have drifted apart, so both sides need a look.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "BuildInfoValues.h"
#include "app/balance/ShippedBalanceSheets.h"
#include "app/remote_configs/RemoteConfigsAsset.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"
#include "app/remote_configs/RemoteConfigsValidator.h"
#include "platform/paths/Paths.h"
#include "platform/store/Base64.h"
#include "platform/store/CsvTable.h"
#include "platform/store/Gzip.h"
#include <BrevokSourceDir.h>

namespace Quenby::RemoteConfigs {
namespace {

std::filesystem::path AssetsFolder() {
    // The environment variable wins, so a test run can point at another assets folder. Without it
    // the folder in the source tree is used.
    const char* fromTestRun = std::getenv("BREVOK_ASSETS");
    return fromTestRun != nullptr ? std::filesystem::path(fromTestRun)
                                  : std::filesystem::path(BREVOK_SOURCE_DIR) / "assets";
}

// One value per element list of a storage. A new kind also needs a case in Declares.
enum class Kind { Bool, Int, Float, Text };

// The kind matters as much as the key: a key declared under another kind reads as missing, and the
// game would get its fallback.
struct CatalogueKey {
    const char* storage;
    const char* key;
    Kind kind;
};

// Every remote key the game reads, by storage: the contract with whoever fills the service.
constexpr CatalogueKey Catalogue[] = {
    {"ui", "ui_menu_enter_windows_queue", Kind::Text},
    {"ui", "ui_show_menu_pvp_elements_from_level", Kind::Int},
    {"ui", "ui_show_menu_coming_soon_elements_from_level", Kind::Int},
    {"ui", "ui_show_menu_navigation_from_level", Kind::Int},
    {"ui", "ui_unlock_menu_store_from_level", Kind::Int},
    {"ui", "ui_unlock_menu_inventory_from_level", Kind::Int},
    {"ui", "ui_unlock_menu_perks_from_level", Kind::Int},
    {"ui", "ui_show_game_leave_button_from_level", Kind::Int},
    {"ui", "ui_show_game_countdown_from_level", Kind::Int},
    {"ui", "ui_level_win_show_multiply_from_level", Kind::Int},
    {"ui", "ui_level_win_show_continue_delay", Kind::Float},
    {"ui", "ui_level_win_simple_show_continue_delay", Kind::Float},
    {"ui", "ui_show_skipits_intro_from_level", Kind::Int},
    {"ui", "ui_rateus_show_on_level", Kind::Int},
    {"levels", "levels_auto_start_first_level", Kind::Bool},
    {"levels", "level_finish_delay", Kind::Float},
    {"gameplay", "gameplay_partial_move_enabled", Kind::Bool},
    {"gameplay", "gameplay_partial_move_show_from_level", Kind::Int},
    {"gameplay", "gameplay_visual_stacking_enabled", Kind::Bool},
    {"gameplay", "gameplay_fix_waves_source_and_target", Kind::Bool},
    {"meta", "region_progress_enabled", Kind::Bool},
    {"meta", "region_progress_available_from_level", Kind::Int},
    {"meta", "meta_daily_spins_enabled", Kind::Bool},
    {"meta", "meta_daily_spins_activate_from_level", Kind::Int},
    {"meta", "core_upgrades_enabled", Kind::Bool},
    {"meta", "meta_consumables_on_level_enabled", Kind::Bool},
    {"meta", "meta_consumables_on_level_activate_from_level", Kind::Int},
    {"events", "event_roaming_bonus_enabled", Kind::Bool},
    {"events", "event_region_rush_enabled", Kind::Bool},
    {"events", "event_region_rush_available_from_level", Kind::Int},
    {"events", "event_idle_reward_enabled", Kind::Bool},
    {"events", "event_idle_reward_available_from_level", Kind::Int},
    {"events", "event_battle_pass_enabled", Kind::Bool},
    {"events", "event_battle_pass_premium_value_percent", Kind::Int},
    {"events", "event_daily_operations_enabled", Kind::Bool},
    {"events", "event_albums_enabled", Kind::Bool},
    {"ads", "ads_show_interstitial_on_level_load", Kind::Bool},
    {"ads", "ads_is_dynamic_interstitial_available", Kind::Bool},
    {"ads", "ads_interstitial_instead_of_rewarded_if_profitable", Kind::Bool},
    {"store", "store_open_mini_instead_of_ads", Kind::Bool},
    {"skins", "skins_first_color_decision_enabled", Kind::Bool},
    {"quests", "quests_start_show_from_level", Kind::Int},
    {"pvp", "pvp_activate_from_level", Kind::Int},
    {"ab_test", "ab_test", Kind::Text},
    {"ab_test", "ab_test_group", Kind::Text},
    {"analytic", "analytic_social_event_ads_cumulative_amount", Kind::Int},
};

// Binary mode keeps line ends as they are on disk, which the exact comparison with unpacked pages
// needs. A file that can't be opened gives an empty string and no error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Asks only for the given kind, so an int key that was declared as a float gives false.
bool Declares(const RemoteConfigsStorage& storage, const char* key, Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return storage.HasBool(key);
        case Kind::Int:
            return storage.HasInt(key);
        case Kind::Float:
            return storage.HasFloat(key);
        case Kind::Text:
            return storage.HasString(key);
    }
    // Reached only by a value outside the enum, as each named kind returns above.
    return false;
}

class ShippedRemoteConfigsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on an asset that
    // did not load.
    void SetUp() override { ASSERT_TRUE(RemoteConfigsAsset::TryLoadShipped(AssetsFolder(), _asset)); }

    // Returns a pointer into the loaded asset, valid as long as the fixture, or nullptr for an
    // unknown id. Callers check for that before they use it.
    const RemoteConfigsStorage* Defaults(std::string_view id) const {
        for (const RemoteConfigConsumerParams& consumer : _asset.Consumers) {
            if (consumer.Id == id) {
                return &consumer.Default;
            }
        }
        return nullptr;
    }

    // Built with the fixture, before SetUp runs, so lines logged while the asset loads are caught
    // too.
    remote_configs_testing::LogRecorder _log;
    RemoteConfigsAsset _asset;
};

TEST_F(ShippedRemoteConfigsTest, LoadsWithoutAnyWarning) {
    EXPECT_EQ(_log.Count(platform::LogLevel::Warning), 0);
    EXPECT_EQ(_log.Count(platform::LogLevel::Error), 0);
    // The provider settings are pinned here, so a change to them in the shipped asset needs a
    // change in this test.
    EXPECT_EQ(_asset.CloudProvider.MaxFetchWaitTime, 3000);
    EXPECT_EQ(_asset.CloudProvider.CacheExpiredTime, 12);
}

TEST_F(ShippedRemoteConfigsTest, DeclaresTheThirteenStoragesAndEveryCatalogueKeyWithItsKind) {
    for (const char* id : {"ui", "levels", "gameplay", "meta", "events", "ads", "store", "skins", "quests",
                           "pvp", "ab_test", "balance", "analytic"}) {
        EXPECT_NE(Defaults(id), nullptr) << id;
    }
    // With all thirteen names found above, a size of 13 also proves that there is no extra
    // storage.
    EXPECT_EQ(_asset.Consumers.size(), 13u);
    for (const CatalogueKey& entry : Catalogue) {
        const RemoteConfigsStorage* storage = Defaults(entry.storage);
        // Stops the test here, because the next check dereferences the pointer.
        ASSERT_NE(storage, nullptr) << entry.storage;
        EXPECT_TRUE(Declares(*storage, entry.key, entry.kind)) << entry.storage << " / " << entry.key;
    }
}

// The minimum lookup takes the first storage that declares the key. With exactly one declaration,
// the order of storages can't change the result.
TEST_F(ShippedRemoteConfigsTest, OneStorageDeclaresTheMinimumVersionAndThisBuildMeetsIt) {
    int declaring = 0;
    std::string minimum;
    for (const RemoteConfigConsumerParams& consumer : _asset.Consumers) {
        if (consumer.Default.HasString(RemoteConfigsValidator::MinAppVersionKey)) {
            ++declaring;
            minimum = consumer.Default.GetString(RemoteConfigsValidator::MinAppVersionKey, "");
        }
    }
    EXPECT_EQ(declaring, 1);
    std::array<int, 4> parsed{};
    // Checked on its own because an empty minimum would pass the next check as "no limit". The
    // shipped one must be a real version.
    EXPECT_TRUE(RemoteConfigsValidator::TryParseVersion(minimum, parsed)) << minimum;
    EXPECT_TRUE(RemoteConfigsValidator(BREVOK_VERSION).IsValuesValidByVersion(minimum))
        << "a first start must accept its own defaults";
}

// Follows each page from the sheet list to its declared key, then back through Base64 and gzip to
// the CSV text, and compares that with the file on disk. An edit to a CSV file without packing it
// again fails here.
TEST_F(ShippedRemoteConfigsTest, EveryShippedPageIsDeclaredAndPackedFromItsCsvFile) {
    const RemoteConfigsStorage* balance = Defaults("balance");
    ASSERT_NE(balance, nullptr);
    const std::filesystem::path folder = AssetsFolder() / "balance";
    int packed = 0;
    for (const BalanceSheets::CsvSheetParserConfig& sheet : BalanceSheets::ShippedSheets()) {
        // The id is used as a folder name below, so it has to join onto the balance folder as a
        // valid path.
        EXPECT_TRUE(platform::SafeJoin(folder, sheet.Id).Ok()) << sheet.Id;
        for (const BalanceSheets::CsvRemotePageData& page : sheet.Pages) {
            // Needed before the read: GetString would return the empty fallback for an undeclared
            // key, which looks the same as a page without a file.
            ASSERT_TRUE(balance->HasString(page.RemoteConfigKey)) << page.RemoteConfigKey;
            const std::string text = balance->GetString(page.RemoteConfigKey, "");
            const std::filesystem::path file = folder / sheet.Id / (page.PageId + ".csv");
            // Empty text and missing file must go together. A page with a file but no text, or
            // with text but no file, fails.
            EXPECT_EQ(text.empty(), !std::filesystem::exists(file)) << file;
            if (text.empty()) {
                continue;
            }
            std::string gzip;
            std::string csv;
            // Base64 is the outer layer, so it is undone first. Each step is fatal on failure,
            // since the next one needs its output.
            ASSERT_TRUE(platform::Base64::TryDecode(text, gzip)) << page.RemoteConfigKey;
            ASSERT_TRUE(platform::Gzip::TryDecompress(gzip, 1 << 24, csv)) << page.RemoteConfigKey;
            // Compares byte for byte, so even a change of line ends counts as a difference.
            EXPECT_EQ(csv, ReadFile(file)) << file;
            platform::CsvTable table;
            EXPECT_TRUE(platform::CsvTable::TryParse(csv, file.string(), table)) << file;
            // A file can parse and still hold no rows, and such a page would carry no data.
            EXPECT_FALSE(table.Rows().empty()) << file;
            ++packed;
        }
    }
    // Pages without text are skipped, so if all were empty the loop would pass without unpacking
    // anything. At least one must get through.
    EXPECT_GE(packed, 1);
    // Covers the whole test, from loading the asset in SetUp to parsing the last table.
    EXPECT_EQ(_log.Count(platform::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
